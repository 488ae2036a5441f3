// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace platform {

// Keeps the window out of the taskbar: _NET_WM_STATE_SKIP_TASKBAR on the X
// window before it is mapped (Qt merges its own states into it). Elsewhere,
// and in a build without X11's development files, nothing happens.
void excludeFromTaskbar(QWidget& window);

} // namespace platform
