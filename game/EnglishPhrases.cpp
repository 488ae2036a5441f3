// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/EnglishPhrases.h"

#include "game/WindowDescriptions.h"

// Pairs each Chinese text the program shows with the English a screen reader says for it. The
// table is built anew on each call.
std::vector<text::EnglishPhrase> englishPhrases() {
    // Each key matches a shown text exactly, "\r\n" included. The score keys take "#" where
    // scoreText puts the number, so "你的成绩是7分\r\n正常人类！" matches "你的成绩是#分\r\n正常人类！". The rules key
    // is the same kRulesText the rules window shows, so the label and its English stay in step.
    return {
        {"说明", "Rules"},
        {kRulesText,
         "This little program gives your mind a simple test. In a moment it shows a few "
         "digits.\r\n"
         "Remember them in order. After answering a simple sum, enter the digits in reverse "
         "order. That completes a round.\r\n"
         "Each completed round adds one digit to remember. At the end you get a score.\r\n"
         "6 to 8 points, normal human.\r\n"
         "9 to 11 points, quite clever.\r\n"
         "12 to 14 points, great wisdom.\r\n"
         "Above 14 points, beyond human."},
        {"输入答案：", "Answer"},
        {"开始", "Start"},
        {"点击开始", "Click Start"},
        {"倒序输入数字", "Enter the digits in reverse"},
        {"第#个数字正确", "Digit # right"},
        {"本轮挑战成功", "Round complete"},
        {"开始下一轮", "Next round"},
        {"错误", "Error"},
        {"本次成绩", "Score"},
        {"确定", "OK"},
        {"0分！！！\r\n认真答题啊！！", "0 points.\r\nAnswer with care."},
        {"你的成绩是#分\r\n正常人类！", "Your score is # points.\r\nNormal human."},
        {"你的成绩是#分\r\n有点聪明！！", "Your score is # points.\r\nQuite clever."},
        {"你的成绩是#分\r\n有大智慧！！！", "Your score is # points.\r\nGreat wisdom."},
        {"你的成绩是#分\r\n超越人类！！！！", "Your score is # points.\r\nBeyond human."},
    };
}
