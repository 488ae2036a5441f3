#include "platform/TimedWait.h"

#include "platform/EventLoops.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace platform {

namespace {

// The kernel lets a sleep of t run over by up to t / 1000: a millisecond on
// every digit's second, forty over a long round. The wait sleeps until this
// much before its end, then the rest in one short sleep that overruns by
// microseconds.
constexpr qint64 kLastStretchMilliseconds = 10;

qint64 nextSleep(qint64 left) {
    return left > 2 * kLastStretchMilliseconds ? left - kLastStretchMilliseconds : left;
}

ClockStandIn& clockStandIn() {
    static ClockStandIn standIn;
    return standIn;
}

} // namespace

void setClockStandIn(ClockStandIn standIn) {
    clockStandIn() = std::move(standIn);
}

void waitWithEvents(int milliseconds) {
    if (milliseconds <= 0 || quitRequested()) {
        return;
    }
    if (const ClockStandIn& standIn = clockStandIn()) {
        QCoreApplication::processEvents();
        standIn(milliseconds);
        QCoreApplication::processEvents();
        return;
    }
    // What the caller has just shown (a digit) is painted before the clock
    // starts, so it is on screen for the whole wait: a repaint that came late
    // inside the wait would shorten this digit and lengthen the one before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // A coarse timer may fire up to 5% early; a precise one is due to the
    // millisecond, and the clock below is the judge either way.
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (qint64 left = milliseconds; left > 0 && !quitRequested();
         left = milliseconds - clock.elapsed()) {
        deadline.start(static_cast<int>(nextSleep(left)));
        runNestedLoop(loop);
    }
}

} // namespace platform
