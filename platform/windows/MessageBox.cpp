// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/MessageBox.h"

#include "platform/services/EventLoops.h"
#include "platform/wayland/SurfaceUnmap.h"
#include "platform/windows/MessageBoxLook.h"
#include "platform/windows/MessageBoxOwner.h"
#include "platform/windows/ProgramWindow.h"

#include <QEventLoop>
#include <QPointer>

namespace platform {

void showMessageBox(std::string_view text, std::string_view title) {
    if (quitRequested()) {
        return;
    }
    const QPointer<QWidget> owner = messageBoxOwner();
    QMessageBox box(owner);
    dressMessageBox(box, title, text);
    // No window of the program takes input, nor closes, while it is open.
    box.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    // The player's next key, once the box is gone, goes to the window under it.
    unmapBeforeHiding(box);
    runNestedLoop(loop);
    // Play goes on at the window under the box: after the score box, on the
    // start button.
    if (auto* window = qobject_cast<ProgramWindow*>(owner.data())) {
        window->focusFirstControlUnlessHeld();
    }
}

} // namespace platform
