// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/Taskbar.h"

#include "platform/x11/Xcb.h"

#include <QWidget>

namespace platform {

void excludeFromTaskbar(QWidget& window) {
    xcb_connection_t* connection = xcbConnection();
    if (!connection) {
        return;
    }
    // Both atoms are interned on each call, each costing a round trip to the server.
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // winId() creates the native window if it does not exist yet, so the property is set even
    // before the first show.
    const auto xWindow = static_cast<xcb_window_t>(window.winId());
    // Append mode adds one 32-bit atom to the existing state list instead of replacing it.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xWindow, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    xcb_flush(connection);
}

} // namespace platform
