// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace platform {

// A failure inside the services: shows the error box ("错误", stop icon) with
// the code and the message, over the program's shown window if there is one
// (messageBoxOwner), then ends the process with exit code -1 without
// running the exit callbacks. The box comes up once: from then on no routine
// of the game runs, and a second failure waits for the same box. It draws
// with descriptors held in reserve since the start (DescriptorReserve).
[[noreturn]] void runtimeError(int code, std::string_view message);

// True once the error box has come up: the program is ending.
bool stoppingOnError();

} // namespace platform
