// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The answer box: digits and '-' only when typed, at most two bytes of
// GB2312 text, and rewritten as an integer when it loses the focus. It raises
// contentChanged once for every change the player makes, and once for every
// content the program sets, even an unchanged one; never for its own rewrite.
// Keys reach it straight from the keyboard: it refuses input methods, which
// would turn a digit into the pick of a candidate.

#include <QLineEdit>

namespace ui {

class AnswerBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit AnswerBox(QWidget* parent);

    // The program's way to set the content.
    void setContent(const QString& content);

  signals:
    void contentChanged();

  protected:
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void rewriteAsInteger();
};

} // namespace ui
