// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ScoreReport.h"

#include "game/GameState.h"
#include "platform/services/Services.h"
#include "text/JoinTexts.h"
#include "text/NumberWriting.h"

#include <array>
#include <string_view>

using namespace platform;
using namespace text;

namespace {

// One verdict of the score table, for the digit counts from `fromDigits` up
// to the next band.
struct ScoreBand {
    int fromDigits;
    std::string_view suffix;
};

// Highest band first; the lowest takes every count below the others, and a
// failure in the first round has its own text.
constexpr std::array<ScoreBand, 3> kHigherBands = {{
    {16, "分\r\n超越人类！！！！"},
    {13, "分\r\n有大智慧！！！"},
    {10, "分\r\n有点聪明！！"},
}};
constexpr std::string_view kLowestBand = "分\r\n正常人类！";

constexpr std::string_view kFirstRoundText = "0分！！！\r\n认真答题啊！！";

} // namespace

std::string scoreText(int digitCount) {
    if (digitCount == 6) {
        return std::string(kFirstRoundText);
    }
    std::string_view suffix = kLowestBand;
    for (const ScoreBand& band : kHigherBands) {
        if (digitCount >= band.fromDigits) {
            suffix = band.suffix;
            break;
        }
    }
    return joinTexts("你的成绩是", numberToText(digitCount - 1.0), suffix);
}

void reportScore() {
    // The score counts the last completed round. Past the cap the round
    // played again has 40 digits, like the one completed: the text is that
    // of a game ended in the 41 digits that would have followed.
    const int endingRound = gameState.digitCount + gameState.capacityReached;
    showMessageBox(scoreText(endingRound), "本次成绩");
}
