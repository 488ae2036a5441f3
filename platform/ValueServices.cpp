#include "platform/ValueServices.h"

#include "platform/Gb2312.h"
#include "platform/RuntimeError.h"
#include "platform/TickCount.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <memory>
#include <random>
#include <type_traits>
#include <utility>

namespace platform {

namespace {

struct RandomState {
    std::mt19937 generator;
    std::uint32_t seedAdder = 0;
};

RandomState& randomState() {
    static RandomState state;
    return state;
}

// GB2312 full-width forms as their ASCII counterparts, so that an answer
// typed with a Chinese input method in full-width mode still reads.
char foldedPair(unsigned char lead, unsigned char trail) {
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        return static_cast<char>(trail - 0x80);
    }
    if (lead == 0xA1) {
        switch (trail) {
        case 0xA1:
            return ' ';
        case 0xAB:
            return '~';
        case 0xEE:
        case 0xEF:
            return '*';
        default:
            break;
        }
    }
    return '\0';
}

std::string foldFullWidth(std::string_view gb2312) {
    std::string folded;
    folded.reserve(gb2312.size());
    for (std::size_t i = 0; i < gb2312.size(); ++i) {
        const auto lead = static_cast<unsigned char>(gb2312[i]);
        if (lead < 0x80) {
            folded += gb2312[i];
            continue;
        }
        if (i + 1 == gb2312.size()) {
            break; // a lead byte cut off from its trail byte
        }
        const auto trail = static_cast<unsigned char>(gb2312[++i]);
        if (const char ascii = foldedPair(lead, trail)) {
            folded += ascii;
        } else {
            folded.append(gb2312.substr(i - 1, 2));
        }
    }
    return folded;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLeadingBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

bool isExponentMarker(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Appends the exponent at the start of `text` ("e", sign, digits) when
// there is one with at least one digit.
void appendExponent(std::string_view text, std::string& number) {
    if (text.empty() || !isExponentMarker(text.front())) {
        return;
    }
    std::string exponent = "e"; // strtod does not know the 'd' of old Fortran-style reals
    std::size_t i = 1;
    if (i < text.size() && isSign(text[i])) {
        exponent += text[i++];
    }
    const std::size_t firstDigit = i;
    while (i < text.size() && isDigit(text[i])) {
        exponent += text[i++];
    }
    if (i > firstDigit) {
        number += exponent;
    }
}

// The leading number of the text in the form strtod reads, or "" when the
// text does not begin with one. Scanning first keeps strtod away from the
// hexadecimal, infinity and not-a-number forms it would also accept.
std::string leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isLeadingBlank(text[i])) {
        ++i;
    }
    std::string number;
    if (i < text.size() && isSign(text[i])) {
        number += text[i++];
    }
    bool hasDigit = false;
    bool hasPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            hasDigit = true;
        } else if (c == '.' && !hasPoint) {
            hasPoint = true;
        } else {
            break;
        }
        number += c;
    }
    if (!hasDigit) {
        return {};
    }
    appendExponent(text.substr(i), number);
    return number;
}

// The "C" locale, so that '.' is the decimal point whatever the regional
// settings the application has taken over with setlocale.
locale_t cLocale() {
    using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>;
    static const Locale locale(newlocale(LC_ALL_MASK, "C", locale_t{}), &freelocale);
    if (!locale) {
        runtimeError(errno, "无法建立 C 区域设置");
    }
    return locale.get();
}

// "%.13g" pads the exponent to two digits here but to three in the texts the
// game has always shown.
void padExponent(std::string& text) {
    const std::size_t marker = text.find('e');
    if (marker == std::string::npos) {
        return;
    }
    const std::size_t digitsStart = marker + 2; // past the exponent's sign
    const std::size_t digits = text.size() - digitsStart;
    if (digits < 3) {
        text.insert(digitsStart, 3 - digits, '0');
    }
}

} // namespace

void reseedRandom() {
    RandomState& state = randomState();
    const std::uint32_t seed = tickCount() + state.seedAdder;
    state.seedAdder += seed % 256 + 100;
    state.generator.seed(seed);
}

int randomBetween(int lower, int upper) {
    if (lower == upper) {
        return lower;
    }
    if (lower > upper) {
        std::swap(lower, upper);
    }
    std::uniform_int_distribution<int> draw(lower, upper);
    return draw(randomState().generator);
}

double textToNumber(std::string_view text) {
    const std::string number = leadingNumber(foldFullWidth(toGb2312(text)));
    if (number.empty()) {
        return 0.0;
    }
    return strtod_l(number.c_str(), nullptr, cLocale());
}

std::int32_t truncateToInteger(double value) {
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (std::isnan(value) || value < -kLimit || value >= kLimit) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value));
}

std::string numberToText(int value) {
    return std::to_string(value);
}

std::string numberToText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 13);
    std::string text(buffer.data(), result.ptr);
    padExponent(text);
    return text;
}

} // namespace platform
