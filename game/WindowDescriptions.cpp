// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/WindowDescriptions.h"

// The prompt label names the answer box as its label, and the box starts disabled until a round
// shows its question. The display label starts at "点击开始", and it is the announced control whose
// text changes the game makes through the rounds.
WindowDescription mainWindowDescription() {
    return {
        .name = WindowName::MainWindow,
        .caption = "Mnevola",
        .outerWidth = 596,
        .outerHeight = 422,
        .taskbarEntry = true,
        .controls =
            {
                {.name = MainWindow::prompt.name,
                 .kind = ControlKind::Label,
                 .geometry = {304, 256, 64, 32},
                 .text = "输入答案：",
                 .labelFor = MainWindow::answerBox.name},
                {.name = MainWindow::answerBox.name,
                 .kind = ControlKind::EditBox,
                 .geometry = {368, 256, 112, 32},
                 .text = "",
                 .initiallyDisabled = true},
                {.name = MainWindow::startButton.name,
                 .kind = ControlKind::Button,
                 .geometry = {112, 256, 96, 32},
                 .text = "开始"},
                {.name = MainWindow::display.name,
                 .kind = ControlKind::Label,
                 .geometry = {64, 40, 480, 176},
                 .text = "点击开始",
                 .look = {.fontPixelHeight = 64,
                          .alignment = TextAlignment::Centred,
                          .raisedOffset = 1},
                 .announced = true},
            },
    };
}

// The rules window has no taskbar entry. Its single label shows kRulesText, wrapped from the top
// left, and describes the window.
WindowDescription instructionsWindowDescription() {
    return {
        .name = WindowName::InstructionsWindow,
        .caption = "说明",
        .outerWidth = 380,
        .outerHeight = 250,
        .taskbarEntry = false,
        .controls =
            {
                {.name = InstructionsWindow::rules.name,
                 .kind = ControlKind::Label,
                 .geometry = {16, 16, 344, 184},
                 .text = kRulesText,
                 .look = {.fontPixelHeight = 14,
                          .alignment = TextAlignment::LeftTopWrapped,
                          .frameWidth = 8},
                 .describesWindow = true},
            },
    };
}

// The platform loads both windows at start. startProgram then opens MainWindow by name, and its
// created event opens the rules window.
std::vector<WindowDescription> programWindows() {
    return {mainWindowDescription(), instructionsWindowDescription()};
}
