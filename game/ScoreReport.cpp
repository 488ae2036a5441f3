#include "game/ScoreReport.h"

#include "game/GameState.h"
#include "platform/Services.h"

#include <array>

using namespace platform;

namespace {

// Highest band first; a failure in the first round has its own text.
constexpr std::array<ScoreBand, 4> kScoreBands = {{
    {16, "分\r\n超越人类！！！！"},
    {13, "分\r\n有大智慧！！！"},
    {10, "分\r\n有点聪明！！"},
    {7, "分\r\n正常人类！"},
}};

constexpr std::string_view kFirstRoundText = "0分！！！\r\n认真答题啊！！";

} // namespace

std::string scoreText(int digitCount) {
    if (digitCount == 6) {
        return std::string(kFirstRoundText);
    }
    for (const ScoreBand& band : kScoreBands) {
        if (digitCount >= band.fromDigits) {
            return joinTexts("你的成绩是", numberToText(digitCount - 1.0), band.suffix);
        }
    }
    return joinTexts("你的成绩是", numberToText(digitCount - 1.0), kScoreBands.back().suffix);
}

void reportScore() {
    showMessageBox(scoreText(gameState.digitCount), MessageBoxStyle::OkNoIcon, "本次成绩");
}
