// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/StallWatch.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

namespace {

constexpr auto kTick = std::chrono::milliseconds(1);
// An idle machine wakes such a thread within a tenth of a millisecond.
constexpr double kStallMilliseconds = 0.5;

// The results of both calls go unchecked, so a thread the system refuses keeps running unpinned or
// at normal priority.
void runOnCoreAtRealTime(int core) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    pthread_setaffinity_np(pthread_self(), sizeof cores, &cores);
    // Above the programs, below the benchmark's own reading of events.
    sched_param priority{};
    priority.sched_priority = 5;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
}

} // namespace

// One watcher per core that hardware_concurrency reports; a report of 0 starts none, and no stall
// is ever recorded.
StallWatch::StallWatch() {
    const unsigned int cores = std::thread::hardware_concurrency();
    for (unsigned int core = 0; core < cores; ++core) {
        watchers_.emplace_back([this, core] { watch(static_cast<int>(core)); });
    }
}

// Each watcher reads stopping_ once a tick, so the joins wait about a millisecond.
StallWatch::~StallWatch() {
    stopping_ = true;
    for (std::thread& watcher : watchers_) {
        watcher.join();
    }
}

// Sleeping to absolute due times keeps lateness from adding up. A stall spans the previous wake-up
// to this one, covering the whole gap: due at 10.0 ms and woken at 10.8 ms is 0.8 ms late and is
// recorded.
void StallWatch::watch(int core) {
    runOnCoreAtRealTime(core);
    TimePoint lastWoke = Clock::now();
    TimePoint due = lastWoke;
    while (!stopping_) {
        due += kTick;
        std::this_thread::sleep_until(due);
        const TimePoint woke = Clock::now();
        if (millisecondsBetween(due, woke) > kStallMilliseconds) {
            const std::lock_guard lock(mutex_);
            stalls_.push_back({lastWoke, woke});
        }
        lastWoke = woke;
        // After a stall the watch starts afresh instead of catching up.
        due = std::max(due, woke - kTick);
    }
}

bool StallWatch::stalledDuring(const Span& span) const {
    return stalledMilliseconds(span) > 0;
}

// Each stall is clipped to `span`, sorted by start and summed as a union. In span [1, 10], stalls
// [0, 3] and [2, 5] clip to [1, 3] and [2, 5] and count 2 + 2 = 4 ms, not 5.
double StallWatch::stalledMilliseconds(const Span& span) const {
    std::vector<Span> within;
    {
        const std::lock_guard lock(mutex_);
        for (const Span& stall : stalls_) {
            if (stall.from < span.to && span.from < stall.to) {
                within.push_back({std::max(stall.from, span.from), std::min(stall.to, span.to)});
            }
        }
    }
    std::sort(within.begin(), within.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    double total = 0;
    TimePoint covered = span.from;
    for (const Span& stall : within) {
        const TimePoint from = std::max(stall.from, covered);
        if (stall.to > from) {
            total += millisecondsBetween(from, stall.to);
            covered = stall.to;
        }
    }
    return total;
}

// The list is returned as a copy taken under the lock, so watchers may go on adding.
std::vector<Span> StallWatch::stalls() const {
    const std::lock_guard lock(mutex_);
    return stalls_;
}
