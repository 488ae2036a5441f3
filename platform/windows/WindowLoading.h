// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's windows, loaded from their descriptions and named as the
// descriptions name them, and the event loops that run while they exist.

#include "ui/ControlNames.h"

namespace platform {

// Creates the window hidden, raises its created event, then shows it with the
// focus on its first focusable control.
void loadStartupWindow(WindowName window);

// As loadStartupWindow; a modal load then disables every other window of the
// program and returns only once the window has been closed.
void loadWindow(WindowName window, bool modal);

// Dispatches events until the program's last window has been closed.
void runEventLoop();

// Destroys every window and forgets the window descriptions and bindings.
void releaseWindows();

// False once the window has been closed (or was never loaded).
bool windowExists(WindowName window);

} // namespace platform
