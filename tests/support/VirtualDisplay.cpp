// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/VirtualDisplay.h"

#include <QDeadlineTimer>

VirtualDisplay::VirtualDisplay(QSize screen) : screen_(screen) {
    if (!start({QStringLiteral("-nolisten"), QStringLiteral("tcp")}, QString())) {
        start({QStringLiteral("-listen"), QStringLiteral("tcp")}, QStringLiteral("127.0.0.1"));
    }
}

VirtualDisplay::~VirtualDisplay() {
    stop();
}

bool VirtualDisplay::start(const QStringList& transport, const QString& host) {
    // -displayfd 1: the number comes on the server's standard output.
    // -noreset: by default the server resets whenever its last client leaves,
    // and refuses whoever connects meanwhile.
    server_.start(
        QStringLiteral("Xvfb"),
        QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                    QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screen_.width()).arg(screen_.height())} +
            transport);
    // A server that runs on but never reports its number is given up on, so
    // that the test ends with its words instead of hanging.
    const QDeadlineTimer deadline(20000);
    while (server_.state() != QProcess::NotRunning && !server_.canReadLine() &&
           !deadline.hasExpired()) {
        server_.waitForReadyRead(int(deadline.remainingTime()));
    }
    const QString number = QString::fromLatin1(server_.readLine()).trimmed();
    const QString display = host + QLatin1Char(':') + number;
    QProcess probe;
    probe.start(QStringLiteral("xdpyinfo"), {QStringLiteral("-display"), display});
    if (!number.isEmpty() && probe.waitForFinished(20000) && probe.exitCode() == 0) {
        name_ = display;
        return true;
    }
    failure_ = QString::fromLocal8Bit(server_.readAllStandardError());
    stop();
    return false;
}

void VirtualDisplay::stop() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        server_.waitForFinished(5000);
    }
}
