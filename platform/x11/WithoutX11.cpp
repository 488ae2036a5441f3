// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// X11's pieces in a build without X11's development files: the program runs
// on an X server through Qt alone.

#include "platform/x11/ScreenSync.h"
#include "platform/x11/Taskbar.h"
#include "platform/x11/XDisplayReach.h"

namespace platform {

// The window keeps its taskbar entry.
void excludeFromTaskbar(QWidget&) {}

// No round trip: a digit's wait may start before the server has drawn it.
void waitUntilDrawn() {}

bool xDisplayAnswers() {
    return false;
}

} // namespace platform
