// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window descriptions give their sizes in pixels of a 96-dpi screen.
// Where the toolkit scales (a device pixel ratio above 1), its logical pixels
// are such pixels already. Where it does not, a screen of more dots per inch
// makes every text set in points larger while the described pixels stay, and
// the texts outgrow their controls; there the descriptions' sizes grow by the
// same ratio, so that the window looks as a scaled one does.

#include "ui/WindowDescription.h"

class QScreen;

namespace platform {

// The screen's logical dots per inch over 96; never below 1, since on a
// coarser screen the texts only get smaller.
double descriptionScale(const QScreen& screen);

// Every size of the description times `scale`: the window's outer size, each
// control's edges, and each label's font height, raised offset and frame.
WindowDescription scaledDescription(WindowDescription description, double scale);

} // namespace platform
