// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/CoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>

// An unreadable, empty or piped (leading '|') pattern leaves `folders_` empty, so every snapshot
// is empty and `made` finds nothing.
CoreFiles::CoreFiles(const QStringList& workingDirectories) {
    QFile pattern(QStringLiteral("/proc/sys/kernel/core_pattern"));
    if (!pattern.open(QIODevice::ReadOnly)) {
        return;
    }
    const QString text = QString::fromLocal8Bit(pattern.readAll()).trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('|'))) {
        return;
    }
    const QFileInfo where(text);
    const QString name = where.fileName();
    // The prefix is the name up to its first '%' specifier: "core.%p" gives "core.". A name with
    // no '%' is kept whole, since `left(-1)` returns all of it.
    prefix_ = name.left(name.indexOf(QLatin1Char('%')));
    if (where.isAbsolute()) {
        folders_ = {where.path()};
    } else {
        for (const QString& directory : workingDirectories) {
            // A relative pattern is resolved against each working directory: "core" has path ".",
            // which gives "<dir>/.".
            folders_ << QDir(directory).filePath(where.path());
        }
    }
    // The baseline is taken here, so the watch has to be built before the child starts.
    before_ = snapshot();
}

QStringList CoreFiles::made() const {
    QStringList found;
    const QMap<QString, QDateTime> now = snapshot();
    for (auto file = now.begin(); file != now.end(); ++file) {
        if (!before_.contains(file.key()) || before_.value(file.key()) != file.value()) {
            found << file.key();
        }
    }
    return found;
}

// Hidden files are matched too, for patterns whose name starts with a dot; a missing folder adds
// no entries.
QMap<QString, QDateTime> CoreFiles::snapshot() const {
    QMap<QString, QDateTime> files;
    for (const QString& folder : folders_) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList({prefix_ + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
        for (const QFileInfo& entry : entries) {
            files.insert(entry.absoluteFilePath(), entry.lastModified());
        }
    }
    return files;
}

void allowCoreDumps() {
    rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    // If raising the hard limit is refused, the soft limit is raised to whatever hard limit is
    // allowed.
    if (setrlimit(RLIMIT_CORE, &unlimited) != 0 && getrlimit(RLIMIT_CORE, &unlimited) == 0) {
        unlimited.rlim_cur = unlimited.rlim_max;
        setrlimit(RLIMIT_CORE, &unlimited);
    }
}
