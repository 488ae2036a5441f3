// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The benchmark's one clock: monotonic, read on the measuring side only.

#include <chrono>

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

inline double millisecondsBetween(TimePoint from, TimePoint to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

inline TimePoint after(TimePoint from, double milliseconds) {
    return from + std::chrono::duration_cast<Clock::duration>(
                      std::chrono::duration<double, std::milli>(milliseconds));
}

// A measured stretch of time: from an input, a start or an onset to what
// answered it.
struct Span {
    TimePoint from;
    TimePoint to;

    double milliseconds() const { return millisecondsBetween(from, to); }
};
