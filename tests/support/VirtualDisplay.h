// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An X server of the test's own (Xvfb) on a display number that the server
// picks and reports once it accepts connections, so that no other test can
// race for the number.

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTest>

class VirtualDisplay {
  public:
    // A screen of 1280 x 800 unless told; a window sized for a 192-dpi
    // screen needs a larger one to be on it whole.
    explicit VirtualDisplay(QSize screen = QSize(1280, 800));
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or "127.0.0.1:N" where the sandbox refuses the local socket;
    // empty when no server could be started, with the reason in `failure`.
    const QString& name() const { return name_; }
    const QString& failure() const { return failure_; }
    // The server's process, for a test that takes the server away itself.
    qint64 serverProcessId() const { return server_.processId(); }

  private:
    bool start(const QStringList& transport, const QString& host);
    void stop();

    QSize screen_;
    QProcess server_;
    QString name_;
    QString failure_;
};

// Skips the running test, with the server's words, where `display` could not
// be started: a machine without Xvfb is no failure of the game.
#define SKIP_WITHOUT_X_SERVER(display)                                                             \
    do {                                                                                           \
        if ((display).name().isEmpty()) {                                                          \
            QSKIP(qPrintable(QStringLiteral("no X server could be started here: ") +               \
                             (display).failure()));                                                \
        }                                                                                          \
    } while (false)
