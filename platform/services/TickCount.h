// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system's millisecond tick counter.

#include <cstdint>

namespace platform {

// Milliseconds since the system started, wrapping around in 32 bits (about
// every 49.7 days) like the tick counters of old; the clock stand-in's
// count when it has one.
std::uint32_t tickCount();

} // namespace platform
