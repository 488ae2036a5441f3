// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/SpokenForms.h"

#include <algorithm>
#include <array>
#include <optional>

namespace text {

namespace {

// Exclamation marks and colons; Speech Dispatcher turns the full-width ones
// into the others before it looks them up.
constexpr std::array<std::string_view, 4> kMarks = {"！", "：", "!", ":"};

// Used both to check the number that stands for "#" and to tell a minus from a negative sign by
// looking at the last byte already spoken.
bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// Where the text is the phrase, "#" read as a whole number: that number, or
// nothing for a phrase without "#".
std::optional<std::string_view> matchPhrase(std::string_view text, std::string_view phrase) {
    // Only the first "#" is the number's place; any later "#" stays in `after` and must appear
    // literally in the text.
    const std::size_t mark = phrase.find('#');
    if (mark == std::string_view::npos) {
        // An engaged but empty view means the phrase matched exactly; spokenInEnglish then has no
        // number to put in.
        return text == phrase ? std::optional(std::string_view()) : std::nullopt;
    }
    const std::string_view before = phrase.substr(0, mark);
    const std::string_view after = phrase.substr(mark + 1);
    // The `<=` requires at least one byte for the number. For example, "第#个数字正确" against "第3个数字正确"
    // leaves "3" between the parts.
    if (text.size() <= before.size() + after.size() || !text.starts_with(before) ||
        !text.ends_with(after)) {
        return std::nullopt;
    }
    const std::string_view number =
        text.substr(before.size(), text.size() - before.size() - after.size());
    // Every byte must be an ASCII digit, so a sign, a point or a space in that place rejects the
    // phrase.
    return std::all_of(number.begin(), number.end(), isDigit) ? std::optional(number)
                                                              : std::nullopt;
}

// The length of the run of marks that the text begins with.
std::size_t marksAtStart(std::string_view text) {
    std::size_t length = 0;
    // Marks are taken one after another until the rest of the text starts with none of them, so
    // "！：" gives a length of 6 bytes.
    while (true) {
        const std::string_view rest = text.substr(length);
        const auto mark = std::find_if(kMarks.begin(), kMarks.end(), [rest](std::string_view each) {
            return rest.starts_with(each);
        });
        if (mark == kMarks.end()) {
            return length;
        }
        length += mark->size();
    }
}

// The text with its symbols as words: "54-46=?" as "54 minus 46 equals what".
std::string symbolsInEnglish(std::string_view shown) {
    std::string spoken;
    auto word = [&spoken](std::string_view said) {
        // A word gets a space before it unless the output already ends in one, and a space after
        // it, so "54-46" becomes "54 minus 46".
        if (!spoken.empty() && spoken.back() != ' ') {
            spoken += ' ';
        }
        spoken.append(said).push_back(' ');
    };
    for (const char symbol : shown) {
        switch (symbol) {
        case '+':
            word("plus");
            break;
        case '-':
            // After a digit the dash is "minus". At the start, or after a word, whose trailing
            // space is not a digit, it is "negative": "=-3" gives "equals negative 3".
            word(!spoken.empty() && isDigit(spoken.back()) ? "minus" : "negative");
            break;
        case '=':
            word("equals");
            break;
        case '?':
            word("what");
            break;
        case '~':
            word("to");
            break;
        default:
            spoken += symbol;
        }
    }
    // The last word leaves a trailing space, as in "equals what ", which is trimmed here.
    while (!spoken.empty() && spoken.back() == ' ') {
        spoken.pop_back();
    }
    return spoken;
}

} // namespace

std::string spokenInChinese(std::string_view shown) {
    std::string spoken;
    while (!shown.empty()) {
        // A whole run of marks becomes one "，". For example, "正确！：5" is spoken as "正确，5"; a run at
        // the end adds nothing.
        if (const std::size_t marks = marksAtStart(shown)) {
            shown.remove_prefix(marks);
            spoken += shown.empty() ? "" : "，";
            continue;
        }
        const char symbol = shown.front();
        shown.remove_prefix(1);
        switch (symbol) {
        case '+':
            spoken += "加";
            break;
        case '-':
            // The last byte decides, as in English; after "，" or any other Chinese character the
            // dash is "负".
            spoken += !spoken.empty() && isDigit(spoken.back()) ? "减" : "负";
            break;
        case '=':
            spoken += "等于";
            break;
        case '?':
            spoken += "几";
            break;
        case '~':
            spoken += "到";
            break;
        default:
            // Other bytes are copied one at a time, so multi-byte UTF-8 characters pass through
            // intact.
            spoken += symbol;
        }
    }
    return spoken;
}

std::string spokenInEnglish(std::string_view shown, std::span<const EnglishPhrase> phrases) {
    // Phrases are tried in span order, and the first match wins.
    for (const EnglishPhrase& phrase : phrases) {
        if (const auto number = matchPhrase(shown, phrase.shown)) {
            std::string spoken(phrase.english);
            // Only the first "#" in the English is replaced. When the shown phrase has no "#",
            // that place gets the empty number.
            if (const std::size_t mark = spoken.find('#'); mark != std::string::npos) {
                spoken.replace(mark, 1, *number);
            }
            return spoken;
        }
    }
    return symbolsInEnglish(shown);
}

} // namespace text
