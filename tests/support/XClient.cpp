// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/XClient.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// xcb hands out replies and errors allocated with malloc, to be released with free; Owned frees
// them when it leaves scope, early returns included.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> Owned<Reply> owned(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

} // namespace

XClient::XClient(const QString& display) {
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    // On failure xcb_connect returns an errored connection, not null, which must still be
    // disconnected; connection_ then stays null, and the other methods, which use it unchecked,
    // must not be called.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
}

XClient::~XClient() {
    if (connection_) {
        xcb_disconnect(connection_);
    }
}

// Once the server has answered a request, it has carried out every one before.
bool XClient::roundTrip() {
    // GetInputFocus serves only because it has a reply; a null reply means the connection failed.
    return owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_),
                                           nullptr)) != nullptr;
}

bool XClient::destroy(quint32 window) {
    // The checked request waits for the server's answer, so true means the window is already gone;
    // an unknown id brings an error and false.
    const auto error =
        owned(xcb_request_check(connection_, xcb_destroy_window_checked(connection_, window)));
    return !error;
}

bool XClient::focusOwnWindow() {
    if (ownWindow_ == 0) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        ownWindow_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, ownWindow_, screen->root, 0, 0, 200,
                          100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection_, ownWindow_);
        // Mapped with no window manager to intercept it: viewable once the
        // server has answered.
        if (!roundTrip()) {
            return false;
        }
    }
    return focus(ownWindow_);
}

bool XClient::focus(quint32 window) {
    // CURRENT_TIME keeps the server from ignoring the request as stale, and POINTER_ROOT is where
    // the focus reverts if the window goes away.
    const auto error = owned(xcb_request_check(
        connection_, xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window,
                                                 XCB_CURRENT_TIME)));
    return !error;
}

QImage XClient::grab(quint32 window, QRect area) {
    const auto image = owned(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, qint16(area.x()),
                      qint16(area.y()), quint16(area.width()), quint16(area.height()), ~0u),
        nullptr));
    // A 24-bit screen keeps a pixel in 32 bits: blue, green, red, unused.
    const int length = image ? xcb_get_image_data_length(image.get()) : 0;
    // No reply, as for a window that is gone or unmapped, or fewer than four bytes a pixel gives a
    // null image: a 10 x 5 area needs 200 bytes.
    if (length < area.width() * area.height() * 4) {
        return {};
    }
    // The QImage only points into the reply, which is freed on return, hence the copy.
    return QImage(xcb_get_image_data(image.get()), area.width(), area.height(),
                  QImage::Format_RGB32)
        .copy();
}
