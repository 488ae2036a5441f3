// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Xdotool.h"

#include <QProcess>

namespace xdotool {

namespace {

// The tool inherits the test's environment with DISPLAY replaced, so it acts on the test's server;
// a timeout, a crash or a nonzero exit all give false.
bool run(const QString& display, const QStringList& arguments, int milliseconds) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(milliseconds)) {
        tool.kill();
        // Reaped after the kill, so no process outlives the call.
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace

bool waitForWindow(const QString& display, const QString& title, int milliseconds) {
    // --sync keeps searching until a match appears, so only run's time limit ends the wait; ^ and
    // $ anchor the pattern, so the title must match whole.
    return run(display,
               {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')},
               milliseconds);
}

bool pressKey(const QString& display, const QString& key) {
    return run(display, {QStringLiteral("key"), key}, 10000);
}

} // namespace xdotool
