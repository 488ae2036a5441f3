#include "platform/TimedWait.h"

#include "platform/EventLoops.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace platform {

namespace {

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
        deadline.start(static_cast<int>(left));
        runNestedLoop(loop);
    }
}

} // namespace platform
