// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A broken property aborts: libFuzzer then keeps the input as a crasher, and
// the corpus replay fails on it.

#include <cstdio>
#include <cstdlib>

inline void expect(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}
