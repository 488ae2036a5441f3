// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window the program's message boxes belong to. A box that belongs to a
// window is its transient child: the window system keeps it over that window
// and, on X11, Qt centres it there (WM_TRANSIENT_FOR on X11,
// xdg_toplevel.set_parent on Wayland).

class QWidget;

namespace platform {

// The window loadStartupWindow loaded, the program's own: boxes belong to it
// while it is shown. Forgotten when the window is destroyed.
void rememberStartupWindow(QWidget& window);

// The owner of a box opened now: the start-up window while it is shown, else
// the program window that is active (a modal window shown before it); null
// when there is neither. A Wayland client can name
// only a mapped surface as parent.
QWidget* messageBoxOwner();

} // namespace platform
