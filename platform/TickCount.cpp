#include "platform/TickCount.h"

#include <chrono>

namespace platform {

namespace {

TickCountStandIn& tickCountStandIn() {
    static TickCountStandIn standIn;
    return standIn;
}

} // namespace

std::uint32_t tickCount() {
    if (const TickCountStandIn& standIn = tickCountStandIn()) {
        return standIn();
    }
    // The steady clock counts from boot on Linux and never jumps with the
    // wall clock.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart);
    return static_cast<std::uint32_t>(milliseconds.count());
}

void setTickCountStandIn(TickCountStandIn standIn) {
    tickCountStandIn() = std::move(standIn);
}

} // namespace platform
