// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's two windows as data: their captions, controls and texts.

#include "ui/WindowDescription.h"

#include <vector>

WindowDescription mainWindowDescription();
WindowDescription instructionsWindowDescription();

// Every window of the program, as the platform loads them at start.
std::vector<WindowDescription> programWindows();
