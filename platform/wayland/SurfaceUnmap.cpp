// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/SurfaceUnmap.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace platform {

void unmapBeforeHiding(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    // QWindow announces the change before its platform window destroys the
    // surface; the null buffer goes out ahead of the destruction.
    QObject::connect(handle, &QWindow::visibleChanged, handle, [handle](bool visible) {
        if (visible) {
            return;
        }
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        if (auto* surface = static_cast<wl_surface*>(
                native->nativeResourceForWindow(QByteArrayLiteral("surface"), handle))) {
            wl_surface_attach(surface, nullptr, 0, 0);
            wl_surface_commit(surface);
        }
    });
}

} // namespace platform
