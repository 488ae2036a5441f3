#pragma once

// The system's millisecond tick counter.

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since the system started, wrapping around in 32 bits (about
// every 49.7 days) like the tick counters of old.
std::uint32_t tickCount();

// Tests stand in for the counter, so that the generator's reseeds from it
// replay; an empty stand-in puts the real counter back.
using TickCountStandIn = std::function<std::uint32_t()>;
void setTickCountStandIn(TickCountStandIn standIn);

} // namespace platform
