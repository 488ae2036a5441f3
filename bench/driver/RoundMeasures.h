#pragma once

// The measurements taken while the game plays: what a round costs, when its
// digits reach the screen, and how fast the display answers the player.

#include "driver/GameSession.h"

#include <optional>
#include <vector>

// One round's display as the screen showed it. A digit equal to the one
// before it changes nothing on screen, so its onset cannot be seen.
struct RoundDisplay {
    std::vector<std::optional<TimePoint>> digitOnsets;
    TimePoint questionOnset;
};

// How long each digit stayed on screen: onset to onset, and the last digit
// to the question, wherever both ends were seen.
std::vector<Span> digitIntervals(const RoundDisplay& round);

// The first digit's onset to the last's, when the last digit's was seen.
std::optional<Span> displaySpan(const RoundDisplay& round);

struct CostedRound {
    double cpuPercent = 0;
    Span measured;
    RoundDisplay display;
};

// Clicks the start button of an idle game of 6 digits and measures the
// game's processor time from the click until just after the question is up,
// as a share of one core.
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
