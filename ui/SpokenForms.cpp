#include "ui/SpokenForms.h"

#include "ui/WindowDescriptions.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ui {

namespace {

// A text the program shows and its English spoken form; a "#" in both stands
// for a whole number.
struct Phrase {
    std::string_view shown;
    std::string_view english;
};

constexpr std::array<Phrase, 17> kEnglishPhrases = {{
    {"说明", "Rules"},
    {kRulesText,
     "This little program gives your mind a simple test. In a moment it shows a few digits.\r\n"
     "Remember them in order. After answering a simple sum, enter the digits in reverse order. "
     "That completes a round.\r\n"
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
    {"错误", "Wrong"},
    {"本次成绩", "Score"},
    {"确定", "OK"},
    {"0分！！！\r\n认真答题啊！！", "0 points.\r\nAnswer with care."},
    {"你的成绩是#分\r\n正常人类！", "Your score is # points.\r\nNormal human."},
    {"你的成绩是#分\r\n有点聪明！！", "Your score is # points.\r\nQuite clever."},
    {"你的成绩是#分\r\n有大智慧！！！", "Your score is # points.\r\nGreat wisdom."},
    {"你的成绩是#分\r\n超越人类！！！！", "Your score is # points.\r\nBeyond human."},
}};

constexpr std::string_view kFullWidthExclamation = "！";
constexpr std::string_view kFullWidthColon = "：";

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// The number that stands for "#" where the text is the phrase with one, or
// the text itself where the phrase has none and is the text; nothing else.
std::optional<std::string_view> numberIn(std::string_view text, std::string_view phrase) {
    const std::size_t mark = phrase.find('#');
    if (mark == std::string_view::npos) {
        return text == phrase ? std::optional(text) : std::nullopt;
    }
    const std::string_view before = phrase.substr(0, mark);
    const std::string_view after = phrase.substr(mark + 1);
    if (text.size() <= before.size() + after.size() || !text.starts_with(before) ||
        !text.ends_with(after)) {
        return std::nullopt;
    }
    const std::string_view number = text.substr(before.size(), text.size() - before.size() - after.size());
    return std::all_of(number.begin(), number.end(), isDigit) ? std::optional(number)
                                                              : std::nullopt;
}

// The length of the run of exclamation marks and colons, full-width or not,
// that the text begins with.
std::size_t marksAtStart(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size()) {
        const std::string_view rest = text.substr(length);
        if (rest.starts_with(kFullWidthExclamation) || rest.starts_with(kFullWidthColon)) {
            length += kFullWidthExclamation.size();
        } else if (rest.front() == '!' || rest.front() == ':') {
            ++length;
        } else {
            break;
        }
    }
    return length;
}

// "54-46=?" as "54减46等于几", "-3" as "负3", "6~8分" as "6到8分". Where "！" or
// "：" stood a comma pauses, which Speech Dispatcher names only at the level
// "all", in Chinese; at the end of the text nothing does.
std::string inChinese(std::string_view shown) {
    std::string spoken;
    while (!shown.empty()) {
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
            spoken += symbol;
        }
    }
    return spoken;
}

// The question's symbols as words: "54-46=?" as "54 minus 46 equals what".
std::string symbolsInEnglish(std::string_view shown) {
    std::string spoken;
    auto word = [&spoken](std::string_view said) {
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
    while (!spoken.empty() && spoken.back() == ' ') {
        spoken.pop_back();
    }
    return spoken;
}

std::string inEnglish(std::string_view shown) {
    for (const Phrase& phrase : kEnglishPhrases) {
        if (const auto number = numberIn(shown, phrase.shown)) {
            std::string spoken(phrase.english);
            if (const std::size_t mark = spoken.find('#'); mark != std::string::npos) {
                spoken.replace(mark, 1, *number);
            }
            return spoken;
        }
    }
    return symbolsInEnglish(shown);
}

} // namespace

std::string spokenForm(std::string_view shown, SpeechLanguage language) {
    return language == SpeechLanguage::Chinese ? inChinese(shown) : inEnglish(shown);
}

} // namespace ui
