// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/XDisplayReach.h"

#include <xcb/xcb.h>

namespace platform {

bool xDisplayAnswers() {
    // A null display name makes xcb use DISPLAY. A failed connection still returns an object,
    // whose error flag is read and which must still be disconnected.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

} // namespace platform
