// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The alarm that ends the program's timed waits: one kernel timer (timerfd)
// for all of them, however deeply they nest, always set for the innermost
// wait's deadline. When a wait ends, the timer is set again for the wait it
// was nested in; that one returns at once if its deadline passed meanwhile.

#include <QEventLoop>
#include <QSocketNotifier>

#include <ctime>
#include <vector>

namespace platform {

class WaitAlarm {
  public:
    WaitAlarm();
    ~WaitAlarm();
    WaitAlarm(const WaitAlarm&) = delete;
    WaitAlarm& operator=(const WaitAlarm&) = delete;

    // Dispatches events until `milliseconds` from now by the monotonic clock
    // (and after any handler running then has returned), or until the
    // program ends.
    void wait(int milliseconds);

  private:
    struct Wait {
        timespec deadline;
        QEventLoop* loop;
    };

    void set(const timespec& deadline);
    void onDue();

    int descriptor_;
    QSocketNotifier due_;
    std::vector<Wait> waits_; // the innermost last
};

// The program's alarm, made at its first wait.
WaitAlarm& waitAlarm();

// Deletes it with the platform's other resources (its notifier needs the
// toolkit, so no static destructor may do it).
void releaseWaitAlarm();

} // namespace platform
