// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/MessageBoxOwner.h"

#include "platform/windows/ProgramWindow.h"

#include <QApplication>
#include <QPointer>

namespace platform {

namespace {

QPointer<QWidget>& startupWindow() {
    // The QPointer turns null once the window is destroyed, which is how the window is forgotten.
    static QPointer<QWidget> window;
    return window;
}

// Null and hidden both count as not shown.
bool isShown(const QWidget* window) {
    return window && window->isVisible();
}

} // namespace

void rememberStartupWindow(QWidget& window) {
    startupWindow() = &window;
}

QWidget* messageBoxOwner() {
    if (isShown(startupWindow())) {
        return startupWindow();
    }
    // qobject_cast gives null when no window is active or the active one is not a ProgramWindow,
    // such as a message box, so such a window never owns a box.
    auto* active = qobject_cast<ProgramWindow*>(QApplication::activeWindow());
    return isShown(active) ? active : nullptr;
}

} // namespace platform
