// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Start-up and memory of a program, each start a process of its own.

#include "driver/XSession.h"

#include <string>

// From just before exec to the first window mapped and drawn to.
Span startUp(XSession& screen, const std::string& program, const std::string& logPath);

// The peak resident set, in MiB, of a program that has started and then sat
// idle for a second. The game counts as started once its main window is up.
double idlePeakMebibytes(XSession& screen, const std::string& program, bool isGame,
                         const std::string& logPath);
