// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Without a font that covers Chinese, the toolkit draws every text of the
// game as boxes and says nothing.

#include "ui/WindowDescription.h"

#include <vector>

namespace platform {

// Says so on standard error, in one line naming the packages that bring such
// a font, when no installed font draws every character of the windows' texts.
void reportMissingFont(const std::vector<WindowDescription>& windows);

} // namespace platform
