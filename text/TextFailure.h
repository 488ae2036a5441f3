// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A failure the text routines cannot go on from: the system lacks the GB2312
// converter or the "C" locale. The program stops; how is the platform's say.

#include <string_view>

namespace text {

using FailureHandler = void (*)(int code, std::string_view message);

// The platform hands in its error stop at start.
void setFailureHandler(FailureHandler handler);

// Calls the handler; without one, writes the message to standard error and
// aborts.
[[noreturn]] void fail(int code, std::string_view message);

} // namespace text
