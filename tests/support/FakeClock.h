// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A clock for tests: every wait of the game returns at once, after noting
// what was on show, and may first act as the player would during it.

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

struct ObservedWait {
    int milliseconds;
    QString label;   // the display label's text during the wait
    int labelPixels; // its character height
    bool boxEnabled; // whether the answer box took input
    int depth;       // the waits under way, this one included
};

class FakeClock {
  public:
    FakeClock();
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    // The tick count from `ticks` from now on; null: the system's.
    void setTickCount(std::function<std::uint32_t()> ticks);

    // Runs `action` inside the `ordinal`-th wait from the start (1-based).
    void duringWait(int ordinal, std::function<void()> action);

    const std::vector<ObservedWait>& waits() const { return waits_; }
    std::vector<QString> labelsDuringWaits() const;

  private:
    void onWait(int milliseconds);

    std::vector<ObservedWait> waits_;
    std::map<int, std::function<void()>> actions_;
};
