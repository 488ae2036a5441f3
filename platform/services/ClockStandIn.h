// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's time, the tick count and the waits, stood in for at one
// place: tests replay the tick count that seeds the random numbers and pass
// the waits' time at once, and the benchmark's baseline waits its own way.

#include <cstdint>
#include <functional>

namespace platform {

struct ClockStandIn {
    // What tickCount returns; empty: the system's counter.
    std::function<std::uint32_t()> tickCount{};
    // Handed each wait's duration, which it may pass as it likes, acting as
    // the player would meanwhile; the wait dispatches the pending events
    // before and after. Empty: the real wait.
    std::function<void(int milliseconds)> wait{};
};

// Stands in for the clock until the next call; an empty stand-in ({}) puts
// the system's clock back.
void setClockStandIn(ClockStandIn standIn);
const ClockStandIn& clockStandIn();

} // namespace platform
