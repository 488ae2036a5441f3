// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/MessageBoxLook.h"

#include "platform/accessibility/SpokenText.h"
#include "platform/windows/DisplayText.h"

#include <QAbstractButton>
#include <QLabel>

namespace platform {

namespace {

// What the window manager puts beside the title: the icon and the buttons.
constexpr int kCaptionBarExtras = 120;

void fitTitle(QMessageBox& box) {
    QFont captionFont = box.font();
    captionFont.setBold(true);
    const int titleWidth = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle());
    // The box sizes itself around its text, so the text is what must widen.
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        text->setMinimumWidth(titleWidth + kCaptionBarExtras);
    }
}

} // namespace

void dressMessageBox(QMessageBox& box, std::string_view title, std::string_view text) {
    box.setWindowTitle(toDisplayText(title));
    box.setAccessibleName(spokenText(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(toDisplayText(text));
    if (auto* shown = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        shown->setAccessibleName(spokenText(text));
    }
    box.setStandardButtons(QMessageBox::Ok);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    constexpr std::string_view kOk = "确定";
    ok->setText(toDisplayText(kOk));
    ok->setAccessibleName(spokenText(kOk));
    ok->setIcon(QIcon());
    fitTitle(box);
}

} // namespace platform
