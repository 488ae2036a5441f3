// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is to say for a text the program shows; what is drawn
// does not change. Texts are UTF-8.
//
// Speech Dispatcher, which Orca speaks through, names symbols from its
// tables by Orca's punctuation level: a Chinese voice says the minus of
// "54-46=?" only from the level "most" up, and the full-width "！" and "："
// reach those tables as "!" and ":", which end up "bang" and "colon", the
// English table's words. A Chinese session therefore gets words for the
// symbols, said alike at every level. A voice of another language cannot
// read Chinese (espeak-ng's English one says "Chinese letter" for each
// character, long enough to run the messages between two rounds into the
// next round's digits): it gets the texts in English.

#include <span>
#include <string>
#include <string_view>

namespace text {

// A text the program shows and what an English voice says for it; a "#" in
// both stands for a whole number: "第#个数字正确", "Digit # right".
struct EnglishPhrase {
    std::string_view shown;
    std::string_view english;
};

// "54-46=?" as "54减46等于几", "-3" as "负3", "6~8分" as "6到8分". Where "！"
// or "：" stood a comma pauses, which Speech Dispatcher names only at the
// level "all", in Chinese; at the end of the text nothing does.
std::string spokenInChinese(std::string_view shown);

// The phrase that is the whole text, in English; any other text with its
// symbols in words: "54-46=?" as "54 minus 46 equals what".
std::string spokenInEnglish(std::string_view shown, std::span<const EnglishPhrase> phrases);

} // namespace text
