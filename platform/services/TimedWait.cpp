// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/TimedWait.h"

#include "platform/services/ClockStandIn.h"
#include "platform/services/EventLoops.h"
#include "platform/services/RuntimeError.h"
#include "platform/x11/ScreenSync.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace platform {

namespace {

// The end of a wait as the kernel's one-shot alarm on the monotonic clock,
// which the event loop watches like any file. It goes off within microseconds
// of its time: Qt's own timers round every sleep up to a whole millisecond,
// and the kernel lets a long poll run over by a thousandth of its length, a
// millisecond or two on every digit's second, forty over a long round.
class Alarm {
  public:
    explicit Alarm(int milliseconds)
        : descriptor_(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {
        if (descriptor_ < 0) {
            runtimeError(errno, "无法建立定时器");
        }
        constexpr long kNanosecondsPerSecond = 1'000'000'000;
        itimerspec due{};
        clock_gettime(CLOCK_MONOTONIC, &due.it_value);
        due.it_value.tv_sec += milliseconds / 1000;
        due.it_value.tv_nsec += (milliseconds % 1000) * 1'000'000L;
        if (due.it_value.tv_nsec >= kNanosecondsPerSecond) {
            ++due.it_value.tv_sec;
            due.it_value.tv_nsec -= kNanosecondsPerSecond;
        }
        // An alarm that is not set would never end the wait.
        if (timerfd_settime(descriptor_, TFD_TIMER_ABSTIME, &due, nullptr) != 0) {
            runtimeError(errno, "无法建立定时器");
        }
    }
    ~Alarm() { close(descriptor_); }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    int descriptor() const { return descriptor_; }

  private:
    int descriptor_;
};

} // namespace

void waitWithEvents(int milliseconds) {
    if (milliseconds <= 0 || quitRequested()) {
        return;
    }
    if (const auto& standIn = clockStandIn().wait) {
        QCoreApplication::processEvents();
        standIn(milliseconds);
        QCoreApplication::processEvents();
        return;
    }
    // What the caller has just shown (a digit) is painted, and drawn by the
    // window system, before the clock starts, so it is on screen for the
    // whole wait: a repaint that came late inside the wait would shorten this
    // digit and lengthen the one before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    waitUntilDrawn();
    const Alarm alarm(milliseconds);
    QEventLoop loop;
    // The alarm stays due once it has gone off; one call is all it takes.
    QSocketNotifier due(alarm.descriptor(), QSocketNotifier::Read);
    QObject::connect(&due, &QSocketNotifier::activated, &loop, [&due, &loop] {
        due.setEnabled(false);
        loop.quit();
    });
    runNestedLoop(loop);
}

} // namespace platform
