// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/MessageBox.h"

#include "platform/services/EventLoops.h"
#include "platform/wayland/SurfaceUnmap.h"
#include "platform/windows/MessageBoxLook.h"
#include "platform/windows/MessageBoxOwner.h"

#include <QEventLoop>

namespace platform {

void showMessageBox(std::string_view text, std::string_view title) {
    if (quitRequested()) {
        return;
    }
    QMessageBox box(messageBoxOwner());
    dressMessageBox(box, title, text);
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
