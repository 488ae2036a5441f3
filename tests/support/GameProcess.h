// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real program (MNEVOLA_GAME) on the test's X server, started as a player
// starts it.

#include <QProcess>
#include <QString>

// The test's environment for the game on the display through xcb, with
// `extra` added. The session bus address leads nowhere: with none set, the
// accessibility bridge's D-Bus library would start a bus of its own that
// outlives the test.
QProcessEnvironment gameEnvironment(const QString& display,
                                    const QProcessEnvironment& extra = QProcessEnvironment());

// Starts the game in that environment.
void startGame(QProcess& game, const QString& display,
               const QProcessEnvironment& extra = QProcessEnvironment());

// True when the game ends within the time given; otherwise it is killed.
bool gameEnds(QProcess& game, int milliseconds);
