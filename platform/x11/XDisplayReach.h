// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Whether the X display that DISPLAY names accepts a connection. Built
// without X11's pieces, no X display is taken to answer.
bool xDisplayAnswers();

} // namespace platform
