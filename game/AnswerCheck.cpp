// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/AnswerCheck.h"

#include "game/DisplaySizes.h"
#include "game/GameState.h"
#include "game/RoundStart.h"
#include "game/ScoreReport.h"
#include "platform/services/Services.h"
#include "text/JoinTexts.h"
#include "text/NumberReading.h"
#include "text/NumberWriting.h"

using namespace platform;
using namespace text;

namespace {

constexpr int kPauseMilliseconds = 2000;

// The two messages between rounds. Returns false when the main window was
// closed during a pause.
bool announceNextRound() {
    setLabelFontSize(MainWindow::display, kTextPoints);
    setControlText(MainWindow::display, "本轮挑战成功");
    waitWithEvents(kPauseMilliseconds);
    if (!windowExists(WindowName::MainWindow)) {
        return false;
    }
    setControlText(MainWindow::display, "开始下一轮");
    waitWithEvents(kPauseMilliseconds);
    return windowExists(WindowName::MainWindow);
}

} // namespace

void onAnswerChanged() {
    if (getControlText(MainWindow::answerBox).empty()) {
        return; // clearing the box from code raises this event too
    }
    gameState.enteredValue = truncateToInteger(textToNumber(getControlText(MainWindow::answerBox)));
    if (gameState.awaitingArithmetic == 1) {
        checkArithmeticAnswer();
        return;
    }
    // Every digit of the round is already recalled: typing during the pauses
    // after a completed round, or typing on after a wrong digit. There is no
    // digit left to judge it against.
    if (gameState.recalledCount >= gameState.digitCount) {
        return;
    }
    ++gameState.recalledCount;
    checkRecalledDigit();
}

void checkArithmeticAnswer() {
    gameState.awaitingArithmetic = 0;
    if (gameState.enteredValue == gameState.answer) {
        setControlText(MainWindow::display, "倒序输入数字");
        setControlDisabled(MainWindow::answerBox, false);
        setControlText(MainWindow::answerBox, "");
        return;
    }
    setControlText(MainWindow::display, "错误");
    setControlDisabled(MainWindow::answerBox, true);
    reportScore();
}

void checkRecalledDigit() {
    const int position = (gameState.digitCount - gameState.recalledCount) + 1;
    if (sequenceAt(position) != gameState.enteredValue) {
        reportScore();
        return;
    }
    if (gameState.recalledCount == gameState.digitCount) {
        if (!announceNextRound()) {
            return;
        }
        // The sequence holds 40 digits: a completed 40-digit round is
        // followed by another of 40.
        if (gameState.digitCount < kSequenceCapacity) {
            ++gameState.digitCount;
        } else {
            gameState.capacityReached = 1;
        }
        startRound();
        return;
    }
    setControlText(MainWindow::answerBox, "");
    const double shownPosition = (gameState.digitCount - gameState.recalledCount) + 1.0;
    setControlText(MainWindow::display, joinTexts("第", numberToText(shownPosition), "个数字正确"));
    setFocusTo(MainWindow::answerBox);
}
