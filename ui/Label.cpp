#include "ui/Label.h"

#include "ui/GradientFrame.h"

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
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

QRect Label::textArea() const {
    if (look_.gradientFrame) {
        return rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    }
    return rect();
}

int Label::textFlags() const {
    switch (look_.alignment) {
    case TextAlignment::Centred:
        return Qt::AlignCenter | Qt::TextSingleLine;
    case TextAlignment::LeftTopWrapped:
        return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    case TextAlignment::LeftCentred:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = textArea();
    if (look_.gradientFrame) {
        paintGradientFrame(painter, rect());
        // Text and background stay inside the frame.
        painter.setClipRect(area);
    }
    painter.fillRect(area, palette().window());
    if (text().isEmpty()) {
        return;
    }
    painter.setFont(font());
    if (look_.raised) {
        painter.setPen(Qt::white);
        painter.drawText(area, textFlags(), text());
        area.translate(1, 1);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, textFlags(), text());
}

} // namespace ui
