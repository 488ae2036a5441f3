// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Returns once the window system has drawn everything the program has sent
// it so far (one round trip to the X server). Elsewhere, and in a build
// without X11's development files, it returns at once.
void waitUntilDrawn();

} // namespace platform
