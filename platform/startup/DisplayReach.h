// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the display the toolkit is to open answers: when the toolkit fails
// to start, this tells a missing display from any other cause.

#include <string>

namespace platform {

// Which display could not be opened, in words: "no X display to open
// (DISPLAY is not set)", "cannot open the X display \":7\"", the same for a
// Wayland display under the Wayland platform. Empty when that display
// answers, and for a platform that opens neither.
std::string unreachableDisplay();

} // namespace platform
