// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/MessageBox.h"

#include "platform/services/EventLoops.h"
#include "platform/wayland/SurfaceUnmap.h"
#include "platform/windows/MessageBoxLook.h"
#include "platform/windows/MessageBoxOwner.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QShortcut>

namespace platform {

namespace {

// Return, Enter and Esc press the box's button from any window of the
// program. A Wayland compositor knows nothing of modality: a click on a window
// the box blocks gives that window the keyboard, and where the compositor
// refuses to hand it back (GNOME refuses the program's request, which carries
// the click's release), the toolkit drops every key sent to the blocked window
// but those of an application-wide shortcut.
void answerKeysFromEveryWindow(QMessageBox& box) {
    QAbstractButton* button = box.buttons().constFirst();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        auto* shortcut = new QShortcut(key, &box);
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
}

} // namespace

void showMessageBox(std::string_view text, std::string_view title) {
    if (quitRequested()) {
        return;
    }
    QMessageBox box(messageBoxOwner());
    dressMessageBox(box, title, text);
    answerKeysFromEveryWindow(box);
    // No window of the program takes input, nor closes, while it is open.
    box.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    // The player's next key, once the box is gone, goes to the window under it.
    unmapBeforeHiding(box);
    runNestedLoop(loop);
}

} // namespace platform
