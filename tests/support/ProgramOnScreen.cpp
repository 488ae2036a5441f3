// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ProgramOnScreen.h"

#include "game/GameState.h"
#include "game/ProgramLife.h"
#include "platform/services/ExitCallbacks.h"
#include "platform/startup/Platform.h"
#include "support/GameFixture.h"
#include "ui/Label.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The timer is started before startProgram, so it is already polling every 10 ms when the rules
// window appears; it can fire only while events are being processed.
ProgramOnScreen::ProgramOnScreen(const std::function<void(ui::Label& rules)>& whileRulesShown) {
    gameState = GameState{};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &whileRulesShown] {
        QWidget* rules = GameFixture::window("InstructionsWindow");
        if (rules && rules->isVisible() && rules->windowHandle()->isExposed()) {
            // Stopped before the callback, so the test's code runs once even if it processes
            // events while the window is still up.
            poll.stop();
            whileRulesShown(*rules->findChild<ui::Label*>(QStringLiteral("标签1")));
            rules->close();
        }
    });
    poll.start(10);
    startProgram();
    if (!QTest::qWaitForWindowExposed(mainWindow())) {
        qWarning("MainWindow did not come on the screen");
    }
}

ProgramOnScreen::~ProgramOnScreen() {
    platform::releasePlatform();
    platform::dropExitCallbacks();
    // Cleared last, so the next ProgramOnScreen starts from a default GameState as this one did.
    gameState = GameState{};
}

QWidget* ProgramOnScreen::mainWindow() {
    return GameFixture::mainWindow();
}
