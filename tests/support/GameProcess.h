// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real program (MNEVOLA_GAME) on the test's X server, started as a player
// starts it.

#include <QProcess>
#include <QString>

// Starts the game on the display through xcb, with `extra` added to the test's
// environment. The session bus address leads nowhere: with none set, the
// accessibility bridge's D-Bus library would start a bus of its own that
// outlives the test.
void startGame(QProcess& game, const QString& display,
               const QProcessEnvironment& extra = QProcessEnvironment());

// True when the game ends within the time given; otherwise it is killed.
bool gameEnds(QProcess& game, int milliseconds);
