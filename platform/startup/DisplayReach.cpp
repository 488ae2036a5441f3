// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/startup/DisplayReach.h"

#include "platform/x11/XDisplayReach.h"

#include <QByteArray>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {

// Where the Wayland client library looks: WAYLAND_DISPLAY (wayland-0 when
// not set), under XDG_RUNTIME_DIR unless it is an absolute path.
bool waylandDisplayAnswers() {
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty()) {
        path = "wayland-0";
    }
    if (!path.startsWith('/')) {
        path = qgetenv("XDG_RUNTIME_DIR") + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return answers;
}

std::string named(const char* kind, const char* variable) {
    const QByteArray name = qgetenv(variable);
    if (name.isEmpty()) {
        return std::string("no ") + kind + " to open (" + variable + " is not set)";
    }
    return std::string("cannot open the ") + kind + " \"" + name.toStdString() + '"';
}

} // namespace

std::string unreachableDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("wayland")) {
        return waylandDisplayAnswers() ? std::string()
                                       : named("Wayland display", "WAYLAND_DISPLAY");
    }
    // No platform asked for: Qt's default here is X.
    if (platform.isEmpty() || platform.startsWith("xcb")) {
        return xDisplayAnswers() ? std::string() : named("X display", "DISPLAY");
    }
    return {};
}

} // namespace platform
