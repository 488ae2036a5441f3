// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every event loop the platform runs is nested on the one thread: the main
// loop, a modal window's, a message box's, a timed wait's. They are tracked
// here so that the end of the program ends all of them at once.

class QEventLoop;

namespace platform {

// Runs the loop until it is quit or the program ends; returns at once when
// the program is already ending.
void runNestedLoop(QEventLoop& loop);

// The quit request: the program's last window is gone. Every running loop
// ends as soon as control returns to it, and no new one starts.
void requestQuit(int exitCode);
bool quitRequested();
int quitExitCode();

// Forgets a quit request, for a platform started afresh.
void clearQuitRequest();

} // namespace platform
