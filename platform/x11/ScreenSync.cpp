// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/ScreenSync.h"

#include "platform/x11/Xcb.h"

#include <cstdlib>

namespace platform {

void waitUntilDrawn() {
    xcb_connection_t* connection = xcbConnection();
    if (!connection) {
        return;
    }
    // The server answers a connection's requests in order: once it has
    // answered this one, it has drawn every image sent before it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace platform
