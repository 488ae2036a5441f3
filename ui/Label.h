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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect textArea() const;
    int textFlags() const;

    LabelLook look_;
};

} // namespace ui
