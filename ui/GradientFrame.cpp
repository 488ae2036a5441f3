// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GradientFrame.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>

namespace ui {

namespace {

constexpr int kGrey = 128;
constexpr int kWhite = 255;

QColor greyAt(int position, int thickness) {
    const int level = frameLevel(position, thickness);
    return QColor(level, level, level);
}

void paintRow(QPainter& painter, const QRect& area, int row, const QColor& colour) {
    painter.fillRect(area.x(), area.y() + row, area.width(), 1, colour);
}

// One column of a side band, from `first` to `last` row, both included.
void paintColumn(QPainter& painter, const QRect& area, int column, int first, int last,
                 const QColor& colour) {
    if (first <= last) {
        painter.fillRect(area.x() + column, area.y() + first, 1, last - first + 1, colour);
    }
}

void paintTopAndBottom(QPainter& painter, const QRect& area, int thickness) {
    const int bottomBand = area.height() - thickness;
    for (int row = 0; row < thickness; ++row) {
        paintRow(painter, area, row, greyAt(row, thickness));
        // Measured from its own top row too, so its inner edge starts grey.
        paintRow(painter, area, bottomBand + row, greyAt(row, thickness));
    }
}

// The side bands narrow toward the inside so that they meet the top and
// bottom bands along the corners' diagonals, also when the frame is not
// square at the corners (a narrow label).
void paintSides(QPainter& painter, const QRect& area, int thickness, int rowsThickness) {
    const int lastRow = area.height() - 1;
    const int rightBand = area.width() - thickness;
    for (int column = 0; column < thickness; ++column) {
        const int leftInset = column * rowsThickness / thickness;
        paintColumn(painter, area, column, leftInset, lastRow - leftInset,
                    greyAt(column, thickness));
        const int fromOuterEdge = thickness - 1 - column;
        const int rightInset = fromOuterEdge * rowsThickness / thickness;
        paintColumn(painter, area, rightBand + column, rightInset, lastRow - rightInset,
                    greyAt(column, thickness));
    }
}

} // namespace

int frameChannel(int position, int thickness, int c0, int c1, int c2) {
    const int half = thickness / 2;
    if (half == 0 || position < 0) {
        return c0;
    }
    const int segment = position / half;
    if (segment > 1) {
        return c2;
    }
    const std::array<int, 3> stops{c0, c1, c2};
    const int from = stops[segment];
    const double fraction = static_cast<double>(position % half) / half;
    return from + static_cast<int>(fraction * (stops[segment + 1] - from));
}

int frameLevel(int position, int thickness) {
    return frameChannel(position, thickness, kGrey, kWhite, kGrey);
}

void paintGradientFrame(QPainter& painter, const QRect& area, int width) {
    const int sideThickness = std::min(width, area.width() / 2);
    const int rowsThickness = std::min(width, area.height() / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintTopAndBottom(painter, area, rowsThickness);
    paintSides(painter, area, sideThickness, rowsThickness);
    painter.restore();
}

} // namespace ui
