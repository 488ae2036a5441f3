#pragma once

// A window as data: its settings and its controls. The platform builds the
// real windows from these.

#include "ui/ControlNames.h"

#include <string_view>
#include <vector>

enum class ControlKind { Label, EditBox, Button };

enum class TextAlignment { LeftCentred, Centred, LeftTopWrapped };

struct Geometry {
    int left, top, width, height;
};

struct LabelLook {
    // Character height in pixels; 0 keeps the default user-interface font.
    int fontPixelHeight = 0;
    TextAlignment alignment = TextAlignment::LeftCentred;
    // White text first, then black one pixel right and down.
    bool raised = false;
    // The 8-pixel grey, white, grey frame around the text.
    bool gradientFrame = false;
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
