// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wait as it was first designed: it polls the tick counter between
// rounds of dispatching and never sleeps, so one core stays busy for the
// whole wait. The benchmark's baseline for the cost of a round, put in as
// the clock stand-in that every wait of the game hands its time to.

#include "platform/services/ClockStandIn.h"
#include "platform/services/TickCount.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

void dispatchTwice() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void pollUntilDue(int milliseconds) {
    const std::uint32_t deadline = platform::tickCount() + static_cast<std::uint32_t>(milliseconds);
    for (;;) {
        dispatchTwice();
        if (platform::tickCount() > deadline) {
            return;
        }
        dispatchTwice();
    }
}

void installBusyPoll() {
    platform::setClockStandIn({.wait = pollUntilDue});
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installBusyPoll)
