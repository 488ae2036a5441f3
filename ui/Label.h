// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A label drawn as the game's labels are: the background filled, the text on
// one line or word-wrapped, optionally raised or framed. It stays a QLabel so
// that assistive technology reads its text as its name.

#include "ui/WindowDescription.h"

#include <QLabel>

namespace ui {

class Label : public QLabel {
    Q_OBJECT

  public:
    Label(const LabelLook& look, QWidget* parent);

    // The label's font, or, where a single line would not fit inside the
    // label in it (a large default font), the same font made just small
    // enough.
    QFont drawnFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int textFlags() const;
    void drawTextIn(QPainter& painter, const QRect& area) const;
    bool fits(const QFont& font) const;
    QColor textColour() const;
    QColor edgeColour(const QColor& text) const;

    LabelLook look_;
};

} // namespace ui
