// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window as data: its settings and its controls. The platform builds the
// real windows from these.

#include "ui/ControlNames.h"

#include <string_view>
#include <vector>

enum class ControlKind { Label, EditBox, Button };

enum class TextAlignment { LeftCentred, Centred, LeftTopWrapped };

// Window and control sizes are pixels of a 96-dpi screen; the platform
// scales them for a screen that the toolkit does not scale itself.
struct Geometry {
    int left, top, width, height;
};

// Its sizes are pixels of a 96-dpi screen, as the window's geometry.
struct LabelLook {
    // Character height; 0 keeps the default user-interface font.
    int fontPixelHeight = 0;
    TextAlignment alignment = TextAlignment::LeftCentred;
    // Raised text: the edge colour first, then the text this far right and
    // down; 0 draws the text once, flat.
    int raisedOffset = 0;
    // Width of the grey, white, grey frame around the text; 0 for none.
    int frameWidth = 0;
};

struct ControlDescription {
    std::string_view name;
    ControlKind kind;
    Geometry geometry;
    std::string_view text;
    LabelLook look{};
    bool initiallyDisabled = false;
    // A label naming another control for assistive technology.
    std::string_view labelFor = {};
    // A screen reader says every text the program sets on this label, also
    // one equal to the text before: a player who only hears follows the
    // game by it.
    bool announced = false;
    // The label's text describes its window to assistive technology: a
    // screen reader reads it with the window's title when the window opens.
    bool describesWindow = false;
};

struct WindowDescription {
    WindowName name;
    std::string_view caption;
    // Outer size, frame included where the window system draws one.
    int outerWidth, outerHeight;
    bool taskbarEntry;
    // In creation order, which is also the tab order.
    std::vector<ControlDescription> controls;
};
