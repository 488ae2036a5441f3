// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/DescriptionScaling.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The described pixels belong to a 96-dpi screen, so the scale is the logical dpi over this; at
// 144 dpi it is 144 / 96 = 1.5.
constexpr double kDescribedDotsPerInch = 96.0;

// std::lround rounds halves away from zero: 7 × 1.5 = 10.5 becomes 11, and −10.5 becomes −11.
int scaled(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

// Edges are scaled rather than sizes, so that controls that meet at 96 dpi
// still meet, whatever the rounding.
Geometry scaledGeometry(const Geometry& place, double scale) {
    const int left = scaled(place.left, scale);
    const int top = scaled(place.top, scale);
    // At 1.5, a control at left 7 and width 7 gets left 11 and right edge 21 (14 × 1.5), so width
    // 10, though 7 × 1.5 alone rounds to 11; a neighbour starting at 14 starts at 21 and still
    // touches it.
    return {left, top, scaled(place.left + place.width, scale) - left,
            scaled(place.top + place.height, scale) - top};
}

} // namespace

double descriptionScale(const QScreen& screen) {
    return std::max(1.0, screen.logicalDotsPerInchY() / kDescribedDotsPerInch);
}

// Works on its own copy and returns it, so the description passed in keeps its 96-dpi sizes.
WindowDescription scaledDescription(WindowDescription description, double scale) {
    description.outerWidth = scaled(description.outerWidth, scale);
    description.outerHeight = scaled(description.outerHeight, scale);
    for (ControlDescription& control : description.controls) {
        control.geometry = scaledGeometry(control.geometry, scale);
        LabelLook& look = control.look;
        // A zero height stays zero at any scale.
        look.fontPixelHeight = scaled(look.fontPixelHeight, scale);
        look.raisedOffset = scaled(look.raisedOffset, scale);
        look.frameWidth = scaled(look.frameWidth, scale);
    }
    return description;
}

} // namespace platform
