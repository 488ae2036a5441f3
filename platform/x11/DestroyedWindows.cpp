// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/DestroyedWindows.h"

#include "platform/x11/Xcb.h"

#include <QApplication>
#include <QWidget>

namespace platform {

namespace {

QWidget* topLevelWidget(xcb_window_t window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->internalWinId() == window) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

DestroyedWindows::DestroyedWindows() {
    if (xcbConnection()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

bool DestroyedWindows::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (QWidget* widget = topLevelWidget(destroyed->window)) {
        // Closed once the toolkit is done with this event, as a close
        // request from the window manager would be.
        QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
}

} // namespace platform
