// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the game names the windows and their controls: by window and by the
// name of the window description. No other identity of a control is visible
// to the game.

#include <string_view>

enum class WindowName { MainWindow, InstructionsWindow };

struct Control {
    WindowName window;
    std::string_view name;
};

namespace MainWindow {
// The display label: digits, the question, progress and verdicts.
inline constexpr Control display{WindowName::MainWindow, "标签1"};
// The prompt beside the answer box.
inline constexpr Control prompt{WindowName::MainWindow, "标签2"};
// The answer box.
inline constexpr Control answerBox{WindowName::MainWindow, "编辑框1"};
// The start button.
inline constexpr Control startButton{WindowName::MainWindow, "按钮1"};
} // namespace MainWindow

namespace InstructionsWindow {
// The rules text.
inline constexpr Control rules{WindowName::InstructionsWindow, "标签1"};
} // namespace InstructionsWindow

// The window's name as the descriptions write it ("MainWindow").
constexpr std::string_view windowNameText(WindowName window) {
    return window == WindowName::MainWindow ? "MainWindow" : "InstructionsWindow";
}
