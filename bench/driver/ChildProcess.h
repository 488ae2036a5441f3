// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A program under measurement, started as its own process with the
// benchmark's environment; ended (SIGTERM, then SIGKILL) when dropped.

#include "driver/Clock.h"

#include <sys/types.h>

#include <chrono>
#include <string>

class ChildProcess {
  public:
    // With `talks`, the program's standard input and output are pipes to the
    // benchmark; otherwise both are /dev/null. Its standard error goes to
    // `logPath`, appended.
    ChildProcess(const std::string& program, bool talks, const std::string& logPath);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // User plus system time of all its threads so far.
    std::chrono::nanoseconds cpuTime() const;
    // Its peak resident set so far, in KiB.
    long peakResidentKiB() const;
    // Sends a line and returns the line it answers; throws when none comes by
    // `deadline`.
    std::string ask(const std::string& line, TimePoint deadline);

  private:
    std::string procPath(const std::string& leaf) const;

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
};
