// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/NumberReading.h"

#include "text/FullWidth.h"
#include "text/Gb2312.h"
#include "text/TextFailure.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <memory>
#include <string>
#include <type_traits>

namespace text {

namespace {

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

// What the two readers take after the sign: digits only, or digits with
// one point and an exponent.
enum class NumberForm { Integer, Real };

// The leading number of the text, sign included, in the form strtod reads,
// or "" when the text does not begin with one. Scanning first keeps strtod
// away from the hexadecimal, infinity and not-a-number forms it would also
// accept.
std::string leadingNumber(std::string_view text, NumberForm form) {
    std::size_t i = 0;
    while (i < text.size() && isLeadingBlank(text[i])) {
        ++i;
    }
    std::string number;
    if (i < text.size() && isSign(text[i])) {
        number += text[i++];
    }
    bool hasDigit = false;
    bool hasPoint = form == NumberForm::Integer; // an integer takes no point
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
    if (form == NumberForm::Real) {
        appendExponent(text.substr(i), number);
    }
    return number;
}

// The "C" locale, so that '.' is the decimal point whatever the regional
// settings the application has taken over with setlocale.
locale_t cLocale() {
    using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>;
    static const Locale locale(newlocale(LC_ALL_MASK, "C", locale_t{}), &freelocale);
    if (!locale) {
        fail(errno, "无法建立 C 区域设置");
    }
    return locale.get();
}

} // namespace

double textToNumber(std::string_view text) {
    const std::string number = leadingNumber(foldFullWidth(toGb2312(text)), NumberForm::Real);
    if (number.empty()) {
        return 0.0;
    }
    return strtod_l(number.c_str(), nullptr, cLocale());
}

std::int64_t readInteger(std::string_view text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::string number = leadingNumber(text, NumberForm::Integer);
    const bool negative = !number.empty() && number.front() == '-';
    std::int64_t magnitude = 0;
    for (const char c : number) {
        if (isDigit(c)) {
            const int digit = c - '0';
            magnitude = magnitude > (kMax - digit) / 10 ? kMax : magnitude * 10 + digit;
        }
    }
    return negative ? -magnitude : magnitude;
}

std::int32_t truncateToInteger(double value) {
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (std::isnan(value) || value < -kLimit || value >= kLimit) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value));
}

} // namespace text
