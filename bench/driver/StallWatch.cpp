#include "driver/StallWatch.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

namespace {

constexpr auto kTick = std::chrono::milliseconds(5);
constexpr double kStallMilliseconds = 3;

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

StallWatch::StallWatch() {
    const unsigned int cores = std::thread::hardware_concurrency();
    for (unsigned int core = 0; core < cores; ++core) {
        watchers_.emplace_back([this, core] { watch(static_cast<int>(core)); });
    }
}

StallWatch::~StallWatch() {
    stopping_ = true;
    for (std::thread& watcher : watchers_) {
        watcher.join();
    }
}

void StallWatch::watch(int core) {
    runOnCoreAtRealTime(core);
    TimePoint due = Clock::now();
    while (!stopping_) {
        due += kTick;
        std::this_thread::sleep_until(due);
        const TimePoint woke = Clock::now();
        if (millisecondsBetween(due, woke) > kStallMilliseconds) {
            const std::lock_guard lock(mutex_);
            stalls_.push_back({due - kTick, woke});
        }
        // After a stall the watch starts afresh instead of catching up.
        due = std::max(due, woke - kTick);
    }
}

bool StallWatch::stalledDuring(const Span& span) const {
    const std::lock_guard lock(mutex_);
    for (const Span& stall : stalls_) {
        if (stall.from < span.to && span.from < stall.to) {
            return true;
        }
    }
    return false;
}

std::vector<double> StallWatch::stallMilliseconds() const {
    const std::lock_guard lock(mutex_);
    std::vector<double> lengths;
    for (const Span& stall : stalls_) {
        lengths.push_back(stall.milliseconds());
    }
    return lengths;
}
