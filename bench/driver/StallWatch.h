// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The machine's own hiccups. A thread on each core sleeps 1 ms at a time at
// real-time priority and notes every wake-up more than half a millisecond
// late: moments when the machine itself did not run (a virtual machine's
// host busy elsewhere), whatever the programs under measurement did. Figures
// taken across such a moment are the host's, not the program's.

#include "driver/Clock.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class StallWatch {
  public:
    StallWatch();
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    bool stalledDuring(const Span& span) const;
    // How much of `span` some core spent stalled, in ms (overlaps once).
    double stalledMilliseconds(const Span& span) const;
    // Every stall so far: from the watch's last wake-up before it to the
    // first after it.
    std::vector<Span> stalls() const;

  private:
    void watch(int core);

    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Span> stalls_;
    std::vector<std::thread> watchers_;
};
