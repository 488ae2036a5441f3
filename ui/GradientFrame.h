// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The grey, white, grey frame of the instructions label.

class QPainter;
class QRect;

namespace ui {

// One colour channel at position (0-based, across the band from its top row
// or left column) of a band `thickness` thick, running through c0, c1, c2.
int frameChannel(int position, int thickness, int c0, int c1, int c2);

// The grey level of the frame (grey 128, white 255, grey 128) at a position.
int frameLevel(int position, int thickness);

// Paints the frame, `width` wide, inside `area`: top and bottom bands at full
// width, then the side bands as trapezoids that meet them along the corners'
// diagonals.
void paintGradientFrame(QPainter& painter, const QRect& area, int width);

} // namespace ui
