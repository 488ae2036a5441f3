// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WrappedText.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

// Lays out every paragraph at the area's width and sums the line heights, then draws the lines top
// down, moving them closer only when that sum exceeds the area's height.
void drawWrappedText(QPainter& painter, const QRect& area, const QString& text) {
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    // The layouts own their lines, so they live until the lines are drawn.
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<QTextLine> lines;
    qreal height = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        auto& layout = paragraphs.emplace_back(
            std::make_unique<QTextLayout>(paragraph, painter.font(), painter.device()));
        layout->setTextOption(wrapping);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(area.width());
            height += line.height();
            lines.push_back(line);
        }
        layout->endLayout();
    }
    // The excess is shared among the gaps between lines: ten lines of 20 pixels in a 168-pixel
    // area give 32 pixels of excess, so each step shrinks by 32 / 9, about 3.56 pixels. A single
    // line has no gap and is not moved.
    const qreal excess = std::max<qreal>(0, height - area.height());
    const qreal closer = lines.size() > 1 ? excess / qreal(lines.size() - 1) : 0;
    const qreal characterHeight = QFontInfo(painter.font()).pixelSize();
    qreal top = area.top();
    for (QTextLine& line : lines) {
        // line.y() is the line's position inside its own paragraph's layout; subtracting it puts
        // the line at the running top instead.
        line.draw(&painter, QPointF(area.left(), top - line.y()));
        // A step never falls below the character height, or below the line height if that is
        // smaller, so the lines may run past the bottom rather than overlap.
        top += std::max(line.height() - closer, std::min(line.height(), characterHeight));
    }
}

} // namespace ui
