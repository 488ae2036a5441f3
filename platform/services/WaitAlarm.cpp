// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/WaitAlarm.h"

#include "platform/services/EventLoops.h"
#include "platform/services/RuntimeError.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace platform {

namespace {

// Made by waitAlarm and deleted only by releaseWaitAlarm, like the window
// registry: Qt's xcb plugin calls exit() when the X connection breaks, and a
// static destructor would then delete the notifier after the toolkit.
WaitAlarm* programAlarm = nullptr;

constexpr long kNanosecondsPerSecond = 1'000'000'000;

timespec deadlineAfter(int milliseconds) {
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += (milliseconds % 1000) * 1'000'000L;
    if (deadline.tv_nsec >= kNanosecondsPerSecond) {
        ++deadline.tv_sec;
        deadline.tv_nsec -= kNanosecondsPerSecond;
    }
    return deadline;
}

int newTimer() {
    const int descriptor = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (descriptor < 0) {
        runtimeError(errno, "无法建立定时器");
    }
    return descriptor;
}

bool hasPassed(const timespec& deadline) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec > deadline.tv_sec ||
           (now.tv_sec == deadline.tv_sec && now.tv_nsec >= deadline.tv_nsec);
}

} // namespace

// The kernel's alarm goes off within microseconds of its time: Qt's own
// timers round every sleep up to a whole millisecond, and the kernel lets a
// long poll run over by a thousandth of its length, a millisecond or two on
// every digit's second, forty over a long round.
WaitAlarm::WaitAlarm() : descriptor_(newTimer()), due_(descriptor_, QSocketNotifier::Read) {
    QObject::connect(&due_, &QSocketNotifier::activated, &due_, [this] { onDue(); });
}

WaitAlarm::~WaitAlarm() {
    due_.setEnabled(false);
    close(descriptor_);
}

void WaitAlarm::wait(int milliseconds) {
    QEventLoop loop;
    waits_.push_back({deadlineAfter(milliseconds), &loop});
    set(waits_.back().deadline);
    runNestedLoop(loop);
    waits_.pop_back();
    if (!waits_.empty()) {
        set(waits_.back().deadline);
    }
}

void WaitAlarm::set(const timespec& deadline) {
    // A deadline already past goes off at once.
    const itimerspec due{{}, deadline};
    // An alarm that is not set would never end the wait.
    if (timerfd_settime(descriptor_, TFD_TIMER_ABSTIME, &due, nullptr) != 0) {
        runtimeError(errno, "无法建立定时器");
    }
}

void WaitAlarm::onDue() {
    // Reading takes the alarm's readiness back, or the notifier would fire
    // on and on.
    std::uint64_t expirations = 0;
    if (read(descriptor_, &expirations, sizeof expirations) != sizeof expirations) {
        return;
    }
    if (!waits_.empty() && hasPassed(waits_.back().deadline)) {
        waits_.back().loop->quit();
    }
}

WaitAlarm& waitAlarm() {
    if (!programAlarm) {
        programAlarm = new WaitAlarm;
    }
    return *programAlarm;
}

void releaseWaitAlarm() {
    delete std::exchange(programAlarm, nullptr);
}

} // namespace platform
