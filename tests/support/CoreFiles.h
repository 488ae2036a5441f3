// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The files a core dump of a child program would be: named as the kernel's
// pattern starts, in the folder the pattern names or else the child's working
// directories (the folder it starts in and its executable's, where the game
// moves). A pattern that hands cores to a program leaves no file to find;
// then the exit status alone shows that no crash signal ended the child.

#include <QDateTime>
#include <QMap>
#include <QStringList>

class CoreFiles {
  public:
    explicit CoreFiles(const QStringList& workingDirectories);

    // Core files made or rewritten since the watch began.
    QStringList made() const;

  private:
    QMap<QString, QDateTime> snapshot() const;

    QStringList folders_;
    QString prefix_;
    QMap<QString, QDateTime> before_;
};

// Lets the child about to start dump core of any size (QProcess's child
// process modifier calls it between fork and exec).
void allowCoreDumps();
