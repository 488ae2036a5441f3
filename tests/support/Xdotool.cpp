// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Xdotool.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace xdotool {

namespace {

bool run(const QString& display, const QStringList& arguments, int milliseconds,
         QByteArray* output = nullptr) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(milliseconds)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (output) {
        *output = tool.readAllStandardOutput();
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QStringList exactTitle(const QString& title) {
    return {QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
            QLatin1Char('^') + title + QLatin1Char('$')};
}

} // namespace

bool waitForWindow(const QString& display, const QString& title, int milliseconds) {
    // xdotool dies of an X error when a window it looks at is destroyed
    // meanwhile, as a closed window of the game is: it is asked again.
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (run(display,
                QStringList{QStringLiteral("search"), QStringLiteral("--sync")} + exactTitle(title),
                int(deadline.remainingTime()))) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

quint32 windowId(const QString& display, const QString& title) {
    QByteArray found;
    if (!run(display, QStringList{QStringLiteral("search")} + exactTitle(title), 10000, &found)) {
        return 0;
    }
    return found.split('\n').front().toUInt();
}

bool clickAt(const QString& display, quint32 window, QPoint point) {
    return run(display,
               {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
                QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
                QStringLiteral("1")},
               10000);
}

bool pressKey(const QString& display, const QString& key) {
    return run(display, {QStringLiteral("key"), key}, 10000);
}

} // namespace xdotool
