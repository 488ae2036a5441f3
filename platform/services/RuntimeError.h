// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace platform {

// A failure inside the services: shows the error box ("错误", stop icon) with
// the code and the message, over the program's shown window if there is one
// (messageBoxOwner), then ends the process with exit code -1 without
// running the exit callbacks.
[[noreturn]] void runtimeError(int code, std::string_view message);

} // namespace platform
