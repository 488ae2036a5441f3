// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameProcess.h"

#include <QTemporaryDir>

// `extra` goes in last and can override any of these, even DISPLAY. The static folder serves every
// call in the test program.
QProcessEnvironment gameEnvironment(const QString& display, const QProcessEnvironment& extra) {
    static const QTemporaryDir noBus;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + noBus.filePath(QStringLiteral("none")));
    environment.insert(extra);
    return environment;
}

void startGame(QProcess& game, const QString& display, const QProcessEnvironment& extra) {
    game.setProcessEnvironment(gameEnvironment(display, extra));
    game.start(qEnvironmentVariable("MNEVOLA_GAME"), {});
}

// On timeout the game is killed and awaited without limit, so it has always finished on return;
// with 0 ms, a game still running is killed at once.
bool gameEnds(QProcess& game, int milliseconds) {
    if (game.waitForFinished(milliseconds)) {
        return true;
    }
    game.kill();
    game.waitForFinished();
    return false;
}
