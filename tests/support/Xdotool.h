// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's windows seen and driven from outside, through the X server,
// with xdotool.

#include <QPoint>
#include <QString>

namespace xdotool {

// True once a window with this exact title is mapped on the display; false
// when none is within the time given.
bool waitForWindow(const QString& display, const QString& title, int milliseconds);

// The id of the mapped window with this exact title; 0 when there is none.
quint32 windowId(const QString& display, const QString& title);

// Clicks the left mouse button at the point, in the window's own coordinates.
bool clickAt(const QString& display, quint32 window, QPoint point);

// Presses and releases the key (an X keysym name) in the window with the focus.
bool pressKey(const QString& display, const QString& key);

} // namespace xdotool
