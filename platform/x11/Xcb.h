// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Built only with X11's development files.

#include <xcb/xcb.h>

namespace platform {

// The program's connection to the X server; null on any other platform.
xcb_connection_t* xcbConnection();

// The X server's number for an atom's name (made if new); XCB_ATOM_NONE when
// the server does not answer.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

} // namespace platform
