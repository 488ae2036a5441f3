// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's two windows as data: their captions, controls and texts.

#include "ui/WindowDescription.h"

#include <string_view>
#include <vector>

// The rules, as the rules window shows them.
inline constexpr std::string_view kRulesText =
    "这个小程序可以简单的测试你的脑力，一会儿本程序会给出几个数字。\r\n"
    "你需要按顺序记住他们，在作出一道简单的算术题后，倒序输入这几个数字，算作完成一轮。\r\n"
    "每完成一轮，需要记忆的数字会增加一个。最后会给出得分：\r\n"
    "6~8分：正常人类！\r\n"
    "9~11分：有点聪明！\r\n"
    "12~14分：有大智慧！\r\n"
    "14分以上：超越人类！";

WindowDescription mainWindowDescription();
WindowDescription instructionsWindowDescription();

// Every window of the program, as the platform loads them at start.
std::vector<WindowDescription> programWindows();
