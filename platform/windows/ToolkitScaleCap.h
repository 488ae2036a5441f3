// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The toolkit scales every window by its screen's device pixel ratio, taken
// from the dots per inch the desktop claims (Xft.dpi, QT_FONT_DPI) and from
// QT_SCALE_FACTOR, with no bound: a claim of 2000 dpi makes MainWindow twenty
// times the screen.

#include "ui/WindowDescription.h"

#include <vector>

namespace platform {

// Lowers the primary screen's device pixel ratio, where it is above 1, to the
// largest at which every one of the windows fits the screen's available area.
// To be called before any window exists.
void capToolkitScale(const std::vector<WindowDescription>& windows);

} // namespace platform
