// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/ControlAccess.h"

#include "platform/accessibility/SpokenText.h"
#include "platform/services/RuntimeError.h"
#include "platform/windows/DisplayText.h"
#include "platform/windows/WindowRegistry.h"
#include "ui/AnswerBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {

std::string getControlText(Control control) {
    QWidget* widget = controlOf(control);
    if (auto* box = qobject_cast<ui::AnswerBox*>(widget)) {
        return fromDisplayText(box->text());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return fromDisplayText(label->text());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return fromDisplayText(button->text());
    }
    return {};
}

void setControlText(Control control, std::string_view text) {
    QWidget* widget = controlOf(control);
    if (!widget) {
        runtimeError(0, "指定窗口尚未载入");
    }
    if (auto* box = qobject_cast<ui::AnswerBox*>(widget)) {
        box->setContent(toDisplayText(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(toDisplayText(text));
        label->setAccessibleName(spokenText(text));
        loadedWindow(control.window)->textShown(control.name, label->accessibleName());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(toDisplayText(text));
        button->setAccessibleName(spokenText(text));
    }
}

void setControlDisabled(Control control, bool disabled) {
    QWidget* widget = controlOf(control);
    if (!widget) {
        return;
    }
    // Qt would pass the focus on to the next control, the start button, where
    // a stray Space starts the round afresh. With no control focused, keys
    // reach the window itself, which does nothing with them but Esc; and
    // nothing is said, where a focus moved onto the window would have a
    // screen reader name the window just before a round's first digit. Its
    // focus widget, not hasFocus(): in a window that is not active Qt still
    // keeps the focus it will restore.
    if (disabled && widget->window()->focusWidget() == widget) {
        widget->clearFocus();
    }
    widget->setEnabled(!disabled);
}

void setLabelFontSize(Control control, int points) {
    QWidget* widget = controlOf(control);
    if (!widget) {
        runtimeError(0, "指定窗口尚未载入");
    }
    const double dotsPerInch = widget->screen()->logicalDotsPerInchY();
    const int pixels = std::max(0, static_cast<int>(std::lround(points * dotsPerInch / 72.0)));
    QFont font = widget->font();
    // A height of 0 asks for the default height.
    font.setPixelSize(pixels > 0 ? pixels : QFontInfo(QApplication::font()).pixelSize());
    widget->setFont(font);
}

void setFocusTo(Control control) {
    QWidget* widget = controlOf(control);
    if (!widget) {
        runtimeError(0, "指定窗口或窗口组件不存在或尚未载入");
    }
    widget->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
