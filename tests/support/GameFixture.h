// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's real windows on the offscreen platform, started as the
// program starts them but without its event loop, so that a test can play.

#include "platform/windows/ProgramWindow.h"
#include "ui/AnswerBox.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <vector>

class GameFixture {
  public:
    // Starts the platform and loads MainWindow; the instructions window that
    // its created event opens is closed as soon as it is shown.
    GameFixture();
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    static QWidget* window(const char* objectName);
    static QWidget* mainWindow() { return window("MainWindow"); }
    static QLabel* display();
    static ui::AnswerBox* answerBox();
    static QPushButton* startButton();

    static void clickStart();
    // Types the text into the answer box key by key, as the player would.
    static void type(const QString& keys);
    // The digits of the current round, slot 1 first.
    static std::vector<int> roundDigits();
    // Plays the current round's question right and recalls `count` digits.
    static void answerAndRecall(int count);
};

// The digits as the display shows them, a text each.
QStringList digitTexts(const std::vector<int>& digits);

// Closes the top-level window of that name once it is shown.
void closeWhenShown(const char* objectName);
