#pragma once

#include "ui/WindowDescription.h"

#include <vector>

namespace ui {

WindowDescription mainWindowDescription();
WindowDescription instructionsWindowDescription();

// Every window of the program, as the platform loads them at start.
std::vector<WindowDescription> programWindows();

} // namespace ui
