// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's windows seen and driven from outside, through the X server,
// with xdotool.

#include <QString>

namespace xdotool {

// True once a window with this exact title is mapped on the display; false
// when none is within the time given.
bool waitForWindow(const QString& display, const QString& title, int milliseconds);

// Presses and releases the key (an X keysym name) in the window with the focus.
bool pressKey(const QString& display, const QString& key);

} // namespace xdotool
