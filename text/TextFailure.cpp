// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/TextFailure.h"

#include <cstdio>
#include <cstdlib>

namespace text {

namespace {

// Stays null until setFailureHandler is called; each call replaces the handler.
FailureHandler installedHandler = nullptr;

} // namespace

void setFailureHandler(FailureHandler handler) {
    installedHandler = handler;
}

void fail(int code, std::string_view message) {
    if (installedHandler) {
        installedHandler(code, message);
    }
    // Reached when no handler is set, or when the handler returns; abort keeps fail from
    // returning.
    std::fprintf(stderr, "mnevola: %.*s (%d)\n", static_cast<int>(message.size()), message.data(),
                 code);
    std::abort();
}

} // namespace text
