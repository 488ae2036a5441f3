#include "platform/TimedWait.h"

#include "platform/EventLoops.h"
#include "platform/ScreenSync.h"
#include "platform/WaitAlarm.h"

#include <QCoreApplication>

namespace platform {

namespace {

ClockStandIn& clockStandIn() {
    static ClockStandIn standIn;
    return standIn;
}

int& nestedWaits() {
    static int count = 0;
    return count;
}

void waitOnStandIn(const ClockStandIn& standIn, int milliseconds) {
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

void setClockStandIn(ClockStandIn standIn) {
    clockStandIn() = std::move(standIn);
}

void waitWithEvents(int milliseconds) {
    if (milliseconds <= 0 || quitRequested()) {
        return;
    }
    ++nestedWaits();
    if (const ClockStandIn standIn = clockStandIn()) {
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
