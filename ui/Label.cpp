// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Label.h"

#include "ui/Contrast.h"
#include "ui/GradientFrame.h"
#include "ui/WrappedText.h"

#include <QPainter>

namespace ui {

Label::Label(const LabelLook& look, QWidget* parent) : QLabel(parent), look_(look) {
    setTextFormat(Qt::PlainText);
    if (look.fontPixelHeight > 0) {
        QFont labelFont = font();
        labelFont.setPixelSize(look.fontPixelHeight);
        labelFont.setWeight(QFont::Normal);
        labelFont.setItalic(false);
        labelFont.setUnderline(false);
        labelFont.setStrikeOut(false);
        setFont(labelFont);
    }
    // Text and background stay inside the frame.
    const int frame = look.frameWidth;
    setContentsMargins(frame, frame, frame, frame);
}

// For a single line; wrapped text is laid out by drawWrappedText.
int Label::textFlags() const {
    const int alignment = look_.alignment == TextAlignment::Centred
                              ? Qt::AlignCenter
                              : Qt::AlignLeft | Qt::AlignVCenter;
    return alignment | Qt::TextSingleLine;
}

bool Label::fits(const QFont& font) const {
    const QSize needed = QFontMetrics(font).size(Qt::TextSingleLine, text()) +
                         QSize(look_.raisedOffset, look_.raisedOffset);
    return needed.width() <= contentsRect().width() && needed.height() <= contentsRect().height();
}

QFont Label::drawnFont() const {
    QFont drawn = font();
    // Wrapped text closes its lines up to fit the height instead.
    if (look_.alignment == TextAlignment::LeftTopWrapped || fits(drawn)) {
        return drawn;
    }
    for (int pixels = QFontInfo(drawn).pixelSize() - 1; pixels > 1; --pixels) {
        drawn.setPixelSize(pixels);
        if (fits(drawn)) {
            break;
        }
    }
    return drawn;
}

// Black, as described, wherever it reads on the face colour; on a dark face
// the theme's own text colour, or white where even that does not read.
QColor Label::textColour() const {
    const QColor face = palette().color(QPalette::Window);
    if (contrastRatio(Qt::black, face) >= kReadableContrast) {
        return Qt::black;
    }
    const QColor themed = palette().color(QPalette::WindowText);
    return contrastRatio(themed, face) >= kReadableContrast ? themed : QColor(Qt::white);
}

// White, as described, beside black text. Beside the light text of a dark
// face, white would outshine the text and blur it; halfway between the face
// and the text reads as the lit edge instead: lighter than the face, as white
// is on a light one, and darker than the text.
QColor Label::edgeColour(const QColor& text) const {
    if (text == QColor(Qt::black)) {
        return Qt::white;
    }
    const QColor face = palette().color(QPalette::Window);
    return QColor((face.red() + text.red()) / 2, (face.green() + text.green()) / 2,
                  (face.blue() + text.blue()) / 2);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = contentsRect();
    if (look_.frameWidth > 0) {
        paintGradientFrame(painter, rect(), look_.frameWidth);
        painter.setClipRect(area);
    }
    painter.fillRect(area, palette().window());
    if (text().isEmpty()) {
        return;
    }
    painter.setFont(drawnFont());
    const QColor ink = textColour();
    if (look_.raisedOffset > 0) {
        painter.setPen(edgeColour(ink));
        drawTextIn(painter, area);
        area.translate(look_.raisedOffset, look_.raisedOffset);
    }
    painter.setPen(ink);
    drawTextIn(painter, area);
}

void Label::drawTextIn(QPainter& painter, const QRect& area) const {
    if (look_.alignment == TextAlignment::LeftTopWrapped) {
        drawWrappedText(painter, area, text());
    } else {
        painter.drawText(area, textFlags(), text());
    }
}

} // namespace ui
