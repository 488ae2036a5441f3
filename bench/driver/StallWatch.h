#pragma once

// The machine's own hiccups. A thread on each core sleeps 5 ms at a
// time at real-time priority and notes every wake-up more than 3 ms late:
// moments when the machine itself did not run (a virtual machine's host
// busy elsewhere), whatever the programs under measurement did. Figures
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
    // Every stall so far, how long each kept the machine away, in ms.
    std::vector<double> stallMilliseconds() const;

  private:
    void watch(int core);

    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Span> stalls_;
    std::vector<std::thread> watchers_;
};
