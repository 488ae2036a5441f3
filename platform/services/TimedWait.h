// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Waits at least `milliseconds` by the monotonic clock, dispatching every
// event meanwhile and sleeping while there is none. A handler run inside the
// wait runs to its end before the wait returns, however long it takes. The
// wait ends early only when the program is ending (its last window closed).
// A clock stand-in with a wait of its own passes the time instead.
void waitWithEvents(int milliseconds);

// How many waits are running, each nested in the one before: a handler run
// inside a wait may wait in turn. Each holds its share of the stack.
int waitsUnderWay();

} // namespace platform
