// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the X server shows of a control, and the ink of a text in it: the
// colour its glyphs are filled with, against the colour they stand on.

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

// The control as it is on the screen, in device pixels, once what it has to
// paint has reached the server.
QImage shotOf(QWidget* control);

// A rectangle in the control's logical pixels, in device pixels of its shot.
QRect inDevicePixels(const QWidget* control, const QRect& area);

struct Ink {
    QColor background; // the commonest colour of the area
    QColor ink;        // the commonest colour that is not the background's
    int inkPixels;     // how many pixels have that colour
};

// A text's solid strokes are its commonest colour after the background: the
// antialiased rims spread over many shades, and a raised effect's edge is a
// sliver beside the strokes; where a small text has as many pixels of a rim
// shade as of its strokes, the strokes are the shade further from the
// background. Shades within `shading` of the background (a contrast ratio; a
// button's gradient needs some) count as background.
Ink findInk(const QImage& shot, const QRect& area, double shading = 1.0);

// Whether any pixel of the area's outermost rows or columns on those sides
// differs from the background, as a glyph cut there does.
bool inkOnEdges(const QImage& shot, const QRect& area, const QColor& background, Qt::Edges edges);
