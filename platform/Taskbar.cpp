/*
 * Marks a program window to be left out of the taskbar on X11 by adding the skip-taskbar atom to
 * its _NET_WM_STATE property. Without an X connection, or under another Qt platform, it does
 * nothing.
 */
#include "platform/Taskbar.h"

#include "platform/XcbAtom.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform {

void excludeFromTaskbar(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const auto xWindow = static_cast<xcb_window_t>(window.winId());
    // Appending keeps the states already on the window, and the flush sends the request at once
    // instead of waiting for the next one.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xWindow, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    xcb_flush(connection);
}

} // namespace platform
