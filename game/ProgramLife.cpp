// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ProgramLife.h"

#include "game/EnglishPhrases.h"
#include "game/EventBindings.h"
#include "game/GameState.h"
#include "game/WindowDescriptions.h"
#include "platform/services/Services.h"

#include <cfenv>
#include <cstring>

// The event loop runs only after startProgram has loaded MainWindow.
void programMain() {
    startProgram();
    platform::runEventLoop();
}

void startProgram() {
    platform::startPlatform(programWindows(), eventBindings(), englishPhrases());
    // Restores the default floating-point environment once the platform is up, so number reading
    // and writing run under default rounding.
    std::fesetenv(FE_DFL_ENV);
    allocateSequence();
    platform::registerExitCallback(releaseSequence);
    platform::loadStartupWindow(WindowName::MainWindow);
}

void allocateSequence() {
    static constexpr std::int32_t kShape[2] = {1, kSequenceCapacity};
    static_assert(sizeof kShape == kSequenceHeaderBytes);
    gameState.sequence = platform::allocateBlock(kSequenceBlockBytes);
    std::memcpy(gameState.sequence.get(), kShape, sizeof kShape);
    // Every slot starts at 0, so a read before any round returns 0 rather than leftover bytes.
    std::memset(gameState.sequence.get() + sizeof kShape, 0, kSequenceBlockBytes - sizeof kShape);
}

void releaseSequence() {
    platform::releaseBlock(gameState.sequence);
}

void onMainWindowCreated() {
    // The first round has six digits. A failure in it gives scoreText's 0-point text.
    gameState.digitCount = 6;
    gameState.recalledCount = 0;
    gameState.awaitingArithmetic = 1;
    platform::setControlDisabled(MainWindow::answerBox, true);
    platform::loadWindow(WindowName::InstructionsWindow, true);
}
