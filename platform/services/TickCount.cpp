// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/TickCount.h"

#include "platform/services/ClockStandIn.h"

#include <chrono>

namespace platform {

std::uint32_t tickCount() {
    if (const auto& standIn = clockStandIn().tickCount) {
        return standIn();
    }
    // The steady clock counts from boot on Linux and never jumps with the
    // wall clock.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart);
    return static_cast<std::uint32_t>(milliseconds.count());
}

} // namespace platform
