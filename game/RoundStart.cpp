// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/RoundStart.h"

#include "game/DisplaySizes.h"
#include "game/GameState.h"
#include "platform/services/Services.h"
#include "text/JoinTexts.h"
#include "text/NumberWriting.h"

#include <cmath>

using namespace platform;
using namespace text;

namespace {

// Each digit stays on the display for one second.
constexpr int kDigitMilliseconds = 1000;

void drawSequence() {
    const int count = gameState.digitCount;
    for (int position = 1; position <= count; ++position) {
        gameState.displayPosition = position;
        setSequenceAt(position, randomBetween(0, 9));
    }
}

// Re-reads both bounds on every pass: a round started inside a wait leaves
// displayPosition past digitCount, and this loop then ends at once.
// Returns false when the main window was closed during a wait.
bool showDigits() {
    // Reset before the loop, since a round nested in a wait may have left it past digitCount.
    gameState.displayPosition = 1;
    setLabelFontSize(MainWindow::display, kDigitPoints);
    while (gameState.displayPosition <= gameState.digitCount) {
        setControlText(MainWindow::display, numberToText(sequenceAt(gameState.displayPosition)));
        waitWithEvents(kDigitMilliseconds);
        if (!windowExists(WindowName::MainWindow)) {
            return false;
        }
        ++gameState.displayPosition;
    }
    return true;
}

} // namespace

// Builds an expression whose result is answer. For answer 5 and offset -3, the difference is 8,
// giving "8-3=?". For answer 3 and offset 50, the difference is -47, giving "50-47=?".
std::string questionText(int answer, int offset) {
    const double difference = static_cast<double>(answer) - offset;
    // The difference is a whole number, so this holds exactly when it is 0 or below. Offset then
    // comes first and the result is offset minus the magnitude.
    if (difference <= 0.0000001) {
        return joinTexts(numberToText(offset), "-", numberToText(std::fabs(difference)), "=?");
    }
    if (offset <= 0) {
        return joinTexts(numberToText(difference), "-", numberToText(std::abs(offset)), "=?");
    }
    return joinTexts(numberToText(difference), "+", numberToText(offset), "=?");
}

void onStartClicked() {
    // Past kDeepestStart nested waits the click is ignored, which bounds the stack use of rounds
    // started inside waits.
    if (waitsUnderWay() >= kDeepestStart) {
        return;
    }
    startRound();
}

void startRound() {
    gameState.recalledCount = 0;
    setControlText(MainWindow::answerBox, "");
    setControlDisabled(MainWindow::answerBox, true);
    // Reseeded before each round's draws.
    reseedRandom();
    gameState.answer = randomBetween(0, 9);
    gameState.offset = randomBetween(-99, 99);
    drawSequence();
    // The main window closed during a wait: nothing more is done, since its controls are gone.
    if (!showDigits()) {
        return;
    }
    setLabelFontSize(MainWindow::display, kTextPoints);
    setControlText(MainWindow::display, questionText(gameState.answer, gameState.offset));
    // The first entry of the round is now judged as the sum's answer.
    gameState.awaitingArithmetic = 1;
    setControlDisabled(MainWindow::answerBox, false);
    setFocusTo(MainWindow::answerBox);
}
