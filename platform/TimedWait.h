#pragma once

#include <functional>

namespace platform {

// Waits at least `milliseconds` by the monotonic clock, dispatching every
// event meanwhile and sleeping while there is none. A handler run inside the
// wait runs to its end before the wait returns, however long it takes. The
// wait ends early only when the program is ending (its last window closed).
void waitWithEvents(int milliseconds);

// How many waits are running, each nested in the one before: a handler run
// inside a wait may wait in turn. Each holds its share of the stack.
int waitsUnderWay();

// A stand-in for the real clock, for tests and the benchmark's baseline: when
// set, a wait dispatches the pending events, hands its duration to the
// stand-in (which may act as the player would, or pass the time its own way)
// and dispatches again.
using ClockStandIn = std::function<void(int milliseconds)>;
void setClockStandIn(ClockStandIn standIn);

} // namespace platform
