// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "game/GameState.h"
#include "game/ProgramLife.h"
#include "platform/services/ExitCallbacks.h"
#include "platform/startup/Platform.h"
#include "platform/windows/WindowLoading.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

// The 0 ms timer, owned by the application, runs on every pass of the event loop until the window
// is visible; then it stops and deletes itself. `objectName` must outlive it.
void closeWhenShown(const char* objectName) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, objectName] {
        if (QWidget* window = GameFixture::window(objectName); window && window->isVisible()) {
            poll->stop();
            poll->deleteLater();
            window->close();
        }
    });
    poll->start(0);
}

// For example, {3, 0, 7} gives "3", "0" and "7".
QStringList digitTexts(const std::vector<int>& digits) {
    QStringList texts;
    for (int digit : digits) {
        texts << QString::number(digit);
    }
    return texts;
}

// The state is reset before the program starts. The closer is set up first, so it is waiting when
// the instructions window opens during loading. MainWindow is made active last, so that key clicks
// reach it.
GameFixture::GameFixture() {
    gameState = GameState{};
    closeWhenShown("InstructionsWindow");
    startProgram();
    QApplication::setActiveWindow(mainWindow());
}

// The platform is released and its exit callbacks dropped before the state is reset, so the next
// fixture starts from nothing.
GameFixture::~GameFixture() {
    platform::releasePlatform();
    platform::dropExitCallbacks();
    gameState = GameState{};
}

// A window counts only while the platform still has it under its name, so a closed window yields
// null. Each widget with a matching name is taken for a ProgramWindow.
QWidget* GameFixture::window(const char* objectName) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(objectName) &&
            platform::windowExists(static_cast<platform::ProgramWindow*>(widget)->name())) {
            return widget;
        }
    }
    return nullptr;
}

// Each finder returns null when MainWindow is not there.
QLabel* GameFixture::display() {
    QWidget* main = mainWindow();
    return main ? main->findChild<QLabel*>(QStringLiteral("标签1")) : nullptr;
}

ui::AnswerBox* GameFixture::answerBox() {
    QWidget* main = mainWindow();
    return main ? main->findChild<ui::AnswerBox*>(QStringLiteral("编辑框1")) : nullptr;
}

QPushButton* GameFixture::startButton() {
    QWidget* main = mainWindow();
    return main ? main->findChild<QPushButton*>(QStringLiteral("按钮1")) : nullptr;
}

void GameFixture::clickStart() {
    QTest::mouseClick(startButton(), Qt::LeftButton);
}

void GameFixture::type(const QString& keys) {
    QTest::keyClicks(answerBox(), keys);
}

// Reads slots 1 to `digitCount` through `sequenceAt`; a count of 0 gives no digits.
std::vector<int> GameFixture::roundDigits() {
    std::vector<int> digits;
    for (int position = 1; position <= gameState.digitCount; ++position) {
        digits.push_back(sequenceAt(position));
    }
    return digits;
}

// Recalls from the last digit backwards: with digits {4, 8, 2} and count 2, it types the answer,
// then "2", then "8". `count` must not exceed the digit count.
void GameFixture::answerAndRecall(int count) {
    type(QString::number(gameState.answer));
    const std::vector<int> digits = roundDigits();
    for (int recalled = 0; recalled < count; ++recalled) {
        type(QString::number(digits[digits.size() - 1 - static_cast<std::size_t>(recalled)]));
    }
}
