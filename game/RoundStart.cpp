#include "game/RoundStart.h"

#include "game/DisplaySizes.h"
#include "game/GameState.h"
#include "platform/Services.h"

#include <cmath>

using namespace platform;
using namespace text;

namespace {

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
    gameState.displayPosition = 1;
    setLabelFontSize(MainWindow::标签1, kDigitPoints);
    while (gameState.displayPosition <= gameState.digitCount) {
        setControlText(MainWindow::标签1, numberToText(sequenceAt(gameState.displayPosition)));
        waitWithEvents(kDigitMilliseconds);
        if (!windowExists(WindowName::MainWindow)) {
            return false;
        }
        ++gameState.displayPosition;
    }
    return true;
}

} // namespace

std::string questionText(int answer, int offset) {
    const double difference = static_cast<double>(answer) - offset;
    if (difference <= 0.0000001) {
        return joinTexts(numberToText(offset), "-", numberToText(std::fabs(difference)), "=?");
    }
    if (offset <= 0) {
        return joinTexts(numberToText(difference), "-", numberToText(std::abs(offset)), "=?");
    }
    return joinTexts(numberToText(difference), "+", numberToText(offset), "=?");
}

void onStartClicked() {
    if (waitsUnderWay() >= kDeepestStart) {
        return;
    }
    startRound();
}

void startRound() {
    gameState.recalledCount = 0;
    setControlText(MainWindow::编辑框1, "");
    setControlDisabled(MainWindow::编辑框1, true);
    reseedRandom();
    gameState.answer = randomBetween(0, 9);
    gameState.offset = randomBetween(-99, 99);
    drawSequence();
    if (!showDigits()) {
        return;
    }
    setLabelFontSize(MainWindow::标签1, kTextPoints);
    setControlText(MainWindow::标签1, questionText(gameState.answer, gameState.offset));
    gameState.awaitingArithmetic = 1;
    setControlDisabled(MainWindow::编辑框1, false);
    setFocusTo(MainWindow::编辑框1);
}
