// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/RoundMeasures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr int kFirstRoundDigits = 6;
// The rectangles of one repaint arrive together; the next repaint of the
// label is at least this much later in every case measured here.
constexpr double kRepaintSettle = 50;
// How far from its due time a digit's repaint is still taken for it.
constexpr double kDueWindow = 400;
// Time allowed for a repaint the game owes the player at once, and for one
// that follows a wait of up to two seconds.
constexpr double kPromptRepaint = 1000;
constexpr double kAfterPause = 3000;
constexpr double kIdleBeforeRound = 1000;
constexpr double kAfterQuestion = 500;
constexpr double kClickAfterOnset = 150;
constexpr double kClickRepaint = 600;
// A label change is seen within a few milliseconds of its due time: the game
// wakes, shows the next digit, paints it and waits for the X server to draw
// it. The first digit of a round comes from a click or a pause instead.
constexpr double kChangeLead = 1;
constexpr double kFirstChangeLead = 5;
constexpr double kChangeTrail = 2;
constexpr double kUnseenDrift = 2;

// Each digit's repaint is looked for around its due time, a whole number of
// seconds after the last onset seen; one that does not come in time is a
// digit equal to the one before it. The question always changes the label.
RoundDisplay followDisplay(GameSession& game, int digits, TimePoint since) {
    RoundDisplay round;
    TimePoint anchor = game.labelRepaint(since, kAfterPause, "the round's first digit");
    round.digitOnsets.push_back(anchor);
    int secondsSinceAnchor = 0;
    for (int shown = 1; shown <= digits; ++shown) {
        ++secondsSinceAnchor;
        const TimePoint due = after(anchor, secondsSinceAnchor * kDigitMilliseconds);
        const TimePoint from = after(due, -kDueWindow);
        if (shown == digits) {
            // A busy machine may hold the question back past the window;
            // that must not stop the benchmark.
            round.questionOnset = game.labelRepaint(from, kAfterPause, "the question");
            break;
        }
        const std::optional<TimePoint> onset = game.labelRepainted(from, 2 * kDueWindow);
        round.digitOnsets.push_back(onset);
        if (onset) {
            anchor = *onset;
            secondsSinceAnchor = 0;
        }
    }
    return round;
}

Span latency(GameSession& game, TimePoint input, const char* awaited) {
    return {input, game.labelRepaint(input, kPromptRepaint, awaited)};
}

// Answers the question and recalls the digits; returns the moment the label
// said the round was won.
TimePoint answerRound(GameSession& game, const RoundSheet& sheet, Climb& climb) {
    climb.keyLatencies.push_back(latency(game, game.typeDigit(sheet.answer), "the recall prompt"));
    for (auto digit = sheet.digits.rbegin(); digit != sheet.digits.rend(); ++digit) {
        climb.keyLatencies.push_back(
            latency(game, game.typeDigit(*digit), "a recalled digit's verdict"));
    }
    return climb.keyLatencies.back().to;
}

} // namespace

std::vector<Span> changeMoments(const RoundDisplay& round) {
    std::vector<std::optional<TimePoint>> changes = round.digitOnsets;
    changes.push_back(round.questionOnset);
    std::vector<Span> moments;
    std::optional<TimePoint> anchor;
    int secondsSinceAnchor = 0;
    for (const std::optional<TimePoint>& onset : changes) {
        ++secondsSinceAnchor;
        const std::optional<TimePoint> due =
            anchor ? std::optional(after(*anchor, secondsSinceAnchor * kDigitMilliseconds))
                   : std::nullopt;
        if (onset) {
            const TimePoint from = due ? std::min(*due, *onset) : after(*onset, -kFirstChangeLead);
            moments.push_back({after(from, -kChangeLead), after(*onset, kChangeTrail)});
            anchor = onset;
            secondsSinceAnchor = 0;
        } else {
            // A digit equal to the one before changed nothing on screen; it
            // was due a little over a whole number of seconds after the last
            // change seen.
            moments.push_back({after(*due, -kChangeLead),
                               after(*due, secondsSinceAnchor * kUnseenDrift + kChangeTrail)});
        }
    }
    return moments;
}

CostedRound costedRound(GameSession& game) {
    game.screen().idleUntil(after(Clock::now(), kIdleBeforeRound));
    const TimePoint from = Clock::now();
    const auto cpuBefore = game.process().cpuTime();
    CostedRound costed;
    costed.display = followDisplay(game, kFirstRoundDigits, game.clickStart());
    game.screen().idleUntil(after(costed.display.questionOnset, kAfterQuestion));
    const auto cpuUsed = game.process().cpuTime() - cpuBefore;
    costed.measured = {from, Clock::now()};
    costed.cpuMilliseconds = std::chrono::duration<double, std::milli>(cpuUsed).count();
    return costed;
}

std::vector<Span> clickLatencies(GameSession& game, int clicks) {
    std::vector<Span> latencies;
    TimePoint onset = game.labelRepaint(game.clickStart(), kPromptRepaint, "the first digit");
    for (int click = 0; click < clicks; ++click) {
        game.screen().idleUntil(after(onset, kClickAfterOnset));
        const TimePoint clicked = game.clickStart();
        const std::optional<TimePoint> repainted = game.labelRepainted(clicked, kClickRepaint);
        if (repainted) {
            latencies.push_back({clicked, *repainted});
        }
        onset = repainted.value_or(clicked);
    }
    // One click in ten brings back the digit on show; all of them, never.
    if (latencies.empty()) {
        throw std::runtime_error("the start button did not restart the display");
    }
    return latencies;
}

Climb climb(GameSession& game, int digits, int repeats) {
    Climb climbed;
    TimePoint since = game.clickStart();
    for (int length = kFirstRoundDigits;; ++length) {
        climbed.rounds.push_back(followDisplay(game, length, since));
        const RoundSheet sheet = game.readSheet();
        if (static_cast<int>(sheet.digits.size()) != length) {
            throw std::runtime_error("the game is at " + std::to_string(sheet.digits.size()) +
                                     " digits where the player counted " + std::to_string(length));
        }
        if (length == digits) {
            break;
        }
        const TimePoint won = answerRound(game, sheet, climbed);
        since = game.labelRepaint(after(won, kRepaintSettle), kAfterPause, "the next round's call");
        since = after(since, kRepaintSettle);
    }
    for (int repeat = 0; repeat < repeats; ++repeat) {
        climbed.rounds.push_back(followDisplay(game, digits, game.clickStart()));
    }
    return climbed;
}
