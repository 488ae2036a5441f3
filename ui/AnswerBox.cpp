// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AnswerBox.h"

#include "ui/AnswerRules.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>
#include <qdrawutil.h>

namespace ui {

namespace {

// Cuts what is pasted or typed down to the byte limit. QLineEdit hands the
// validator only the new text, so it follows the box's content itself.
class ByteLimitValidator : public QValidator {
  public:
    explicit ByteLimitValidator(QLineEdit* box) : QValidator(box) {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { previous_ = text; });
    }

    State validate(QString& input, int& position) const override {
        const QString fitted =
            QString::fromStdString(fitToByteLimit(previous_.toStdString(), input.toStdString()));
        if (fitted == input) {
            return Acceptable;
        }
        if (fitted == previous_) {
            return Invalid; // nothing of the insertion fits: refused, no event
        }
        position = std::max(0, position - static_cast<int>(input.size() - fitted.size()));
        input = fitted;
        return Acceptable;
    }

  private:
    QString previous_;
};

bool typesDroppedCharacter(const QKeyEvent& event) {
    for (const char32_t character : event.text().toUcs4()) {
        if (QChar::isPrint(character) && !isTypeable(character)) {
            return true;
        }
    }
    return false;
}

constexpr int kBorder = 2;

} // namespace

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new ByteLimitValidator(this));
    connect(this, &QLineEdit::textEdited, this, &AnswerBox::contentChanged);
    setFrame(false);
    setTextMargins(kBorder, kBorder, kBorder, kBorder);

    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
    }
    // The selection is not shown while the box does not have the focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    setPalette(colours);
}

void AnswerBox::setContent(const QString& content) {
    setText(content);
    emit contentChanged();
}

// A QLineEdit answers ImEnabled from its enabled and read-only state, which
// the platform's input context asks whenever the focus moves; the answer here
// never changes, so the input method never needs telling.
QVariant AnswerBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) {
        return false;
    }
    return QLineEdit::inputMethodQuery(query);
}

// Input methods may still send to the focus object unasked, such as a commit
// when the focus moves. Nothing composes here: no preedit is shown, and of a
// commit only what the game reads as a number stays.
void AnswerBox::inputMethodEvent(QInputMethodEvent* event) {
    QString kept;
    for (const char32_t character : event->commitString().toUcs4()) {
        if (isCommittable(character)) {
            kept += QString::fromUcs4(&character, 1);
        }
    }
    QInputMethodEvent commit;
    commit.setCommitString(kept);
    QLineEdit::inputMethodEvent(&commit);
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
    if (typesDroppedCharacter(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu borrows the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason) {
        rewriteAsInteger();
    }
}

void AnswerBox::rewriteAsInteger() {
    const std::string content = text().toStdString();
    const std::string rewritten = integerRewrite(content);
    // The player made no change here: the rewrite is not an entry, so it
    // raises no contentChanged. Judged again, a wrong "05" or "5-" would
    // bring a second score box, or count as a recalled digit after a wrong
    // answer to the question.
    if (rewritten != content) {
        setText(QString::fromStdString(rewritten));
    }
}

void AnswerBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
}

} // namespace ui
