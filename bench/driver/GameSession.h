// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One run of the game, played from outside as a player would: started, its
// rules window closed with Esc, then clicked and typed into through the X
// server, its display label watched for every repaint.

#include "driver/ChildProcess.h"
#include "driver/XSession.h"

#include <optional>
#include <string>
#include <vector>

// What the answer sheet of the benchmark's game builds tells of the round.
struct RoundSheet {
    int answer = 0;
    std::vector<int> digits;
};

class GameSession {
  public:
    // Returns once the main window is on screen and painted; throws when the
    // game does not get there.
    GameSession(XSession& screen, const std::string& program, bool answerSheet,
                const std::string& logPath);

    ChildProcess& process() { return process_; }
    XSession& screen() { return screen_; }

    // Each returns the moment the input left for the server.
    TimePoint clickStart();
    TimePoint typeDigit(int digit);

    // The display label's first repaint after `since`, if one comes within
    // `withinMilliseconds`.
    std::optional<TimePoint> labelRepainted(TimePoint since, double withinMilliseconds);
    // As labelRepainted, but a repaint that does not come is the bench broken.
    TimePoint labelRepaint(TimePoint since, double withinMilliseconds, const char* awaited);

    RoundSheet readSheet();

  private:
    XSession& screen_;
    const TimePoint started_ = Clock::now();
    ChildProcess process_;
    Area label_;
    Area startButton_;
};
