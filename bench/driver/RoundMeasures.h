// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The measurements taken while the game plays: what a round costs, when its
// digits reach the screen, and how fast the display answers the player.

#include "driver/GameSession.h"

#include <optional>
#include <vector>

// How long the game shows each digit.
inline constexpr double kDigitMilliseconds = 1000;

// One round's display as the screen showed it. A digit equal to the one
// before it changes nothing on screen, so its onset cannot be seen.
struct RoundDisplay {
    std::vector<std::optional<TimePoint>> digitOnsets;
    TimePoint questionOnset;
};

// The moments of a round in which a stall of the machine itself would move
// what the screen shows: each change of the label, from when it was due to
// just after it was drawn, one for each digit and the last for the question.
// In between the game sleeps, and the kernel's alarm goes off on time whether
// or not the machine stalled meanwhile.
std::vector<Span> changeMoments(const RoundDisplay& round);

struct CostedRound {
    double cpuMilliseconds = 0;
    Span measured;
    RoundDisplay display;
};

// Clicks the start button of an idle game of 6 digits and measures the
// game's processor time from the click until just after the question is up.
CostedRound costedRound(GameSession& game);

// Clicks the start button during the display's waits, each click shortly
// after a digit appeared, and times the label's repaint. A click whose new
// first digit is the one on show has nothing to repaint and is not timed.
std::vector<Span> clickLatencies(GameSession& game, int clicks);

struct Climb {
    std::vector<Span> keyLatencies;
    std::vector<RoundDisplay> rounds;
};

// Plays a new game right (it needs the answer sheet) from 6 digits up to a
// round of `digits`, then starts `repeats` more rounds of that length; times
// each digit and the label's answer to every key.
Climb climb(GameSession& game, int digits, int repeats);
