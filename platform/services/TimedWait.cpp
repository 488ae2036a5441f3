// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/TimedWait.h"

#include "platform/services/ClockStandIn.h"
#include "platform/services/EventLoops.h"
#include "platform/services/WaitAlarm.h"
#include "platform/x11/ScreenSync.h"

#include <QCoreApplication>

#include <functional>

namespace platform {

namespace {

int& nestedWaits() {
    static int count = 0;
    return count;
}

void waitOnStandIn(const std::function<void(int)>& standIn, int milliseconds) {
    QCoreApplication::processEvents();
    standIn(milliseconds);
    QCoreApplication::processEvents();
}

void waitOnAlarm(int milliseconds) {
    // What the caller has just shown (a digit) is painted, and drawn by the
    // window system, before the clock starts, so it is on screen for the
    // whole wait: a repaint that came late inside the wait would shorten this
    // digit and lengthen the one before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    waitUntilDrawn();
    waitAlarm().wait(milliseconds);
}

} // namespace

void waitWithEvents(int milliseconds) {
    if (milliseconds <= 0 || quitRequested()) {
        return;
    }
    ++nestedWaits();
    // A copy: the stand-in may be replaced while it runs.
    if (const std::function<void(int)> standIn = clockStandIn().wait) {
        waitOnStandIn(standIn, milliseconds);
    } else {
        waitOnAlarm(milliseconds);
    }
    --nestedWaits();
}

int waitsUnderWay() {
    return nestedWaits();
}

} // namespace platform
