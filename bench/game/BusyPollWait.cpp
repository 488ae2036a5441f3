// The wait as it was first designed: it polls the tick counter between
// rounds of dispatching and never sleeps, so one core stays busy for the
// whole wait. The benchmark's baseline for the cost of a round; this
// definition stands in for the library's own.

#include "platform/TickCount.h"
#include "platform/TimedWait.h"

#include <QCoreApplication>

#include <cstdint>

namespace platform {

namespace {

void dispatchTwice() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

void waitWithEvents(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    const std::uint32_t deadline = tickCount() + static_cast<std::uint32_t>(milliseconds);
    for (;;) {
        dispatchTwice();
        if (tickCount() > deadline) {
            return;
        }
        dispatchTwice();
    }
}

} // namespace platform
