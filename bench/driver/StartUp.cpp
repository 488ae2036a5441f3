// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/StartUp.h"

#include "driver/ChildProcess.h"
#include "driver/GameSession.h"

#include <stdexcept>

namespace {

constexpr double kStartUpLimit = 20'000;
constexpr double kIdle = 1000;

} // namespace

// The clock is read before the spawn. The process is terminated when the function returns, after
// the window's paint time is taken.
Span startUp(XSession& screen, const std::string& program, const std::string& logPath) {
    const TimePoint started = Clock::now();
    const ChildProcess process(program, false, logPath);
    const auto shown = screen.windowPainted(started, after(started, kStartUpLimit));
    if (!shown) {
        throw std::runtime_error(program + " showed no window");
    }
    return {started, shown->at};
}

// The game goes through GameSession so it counts as started only at its main window; other
// programs count at their first painted window. VmHWM is read while the process is still alive,
// and 51200 KiB gives 50.0 MiB.
double idlePeakMebibytes(XSession& screen, const std::string& program, bool isGame,
                         const std::string& logPath) {
    long peakKiB = 0;
    if (isGame) {
        GameSession game(screen, program, false, logPath);
        screen.idleUntil(after(Clock::now(), kIdle));
        peakKiB = game.process().peakResidentKiB();
    } else {
        const TimePoint started = Clock::now();
        const ChildProcess process(program, false, logPath);
        if (!screen.windowPainted(started, after(started, kStartUpLimit))) {
            throw std::runtime_error(program + " showed no window");
        }
        screen.idleUntil(after(Clock::now(), kIdle));
        peakKiB = process.peakResidentKiB();
    }
    return peakKiB / 1024.0;
}
