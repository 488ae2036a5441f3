// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a number from whatever the answer box may hold: textToNumber and
// truncateToInteger on arbitrary bytes.

#include "FuzzCheck.h"
#include "text/NumberReading.h"
#include "text/NumberWriting.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using text::numberToText;
using text::textToNumber;
using text::truncateToInteger;

namespace {

bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The full-width form of each character a number is made of; a text typed
// in full-width mode reads the same as its ASCII twin.
std::string fullWidth(std::string_view text) {
    static constexpr std::string_view kNumberCharacters = "0123456789.+-eEdD";
    std::string wide;
    for (const char c : text) {
        if (c == ' ') {
            wide += "\u3000";
        } else if (kNumberCharacters.find(c) != std::string_view::npos) {
            // U+FF01 to U+FF5E are U+0021 to U+007E shifted by 0xFEE0.
            const char32_t code = static_cast<char32_t>(c) + 0xFEE0;
            wide += static_cast<char>(0xE0 | (code >> 12));
            wide += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            wide += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            wide += c;
        }
    }
    return wide;
}

bool startsWithDigitOrPoint(std::string_view text) {
    return !text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '.');
}

void checkReading(std::string_view text) {
    const double value = textToNumber(text);
    expect(!std::isnan(value), "no text reads as not-a-number");
    expect(sameNumber(textToNumber(fullWidth(text)), value),
           "full-width digits, signs, point and spaces read as their ASCII forms");
    expect(sameNumber(textToNumber(std::string(text) + "x"), value),
           "what follows the number is ignored");
    if (startsWithDigitOrPoint(text)) {
        expect(sameNumber(textToNumber("-" + std::string(text)), -value), "a minus negates");
        expect(sameNumber(textToNumber("+" + std::string(text)), value), "a plus changes nothing");
    }
    if (std::isfinite(value)) {
        // 13 significant digits survive the way back through the text.
        const double back = textToNumber(numberToText(value));
        expect(std::fabs(back - value) <= std::fabs(value) * 1e-12,
               "a number written as text reads back");
    }
}

void checkTruncation(double value) {
    const std::int32_t truncated = truncateToInteger(value);
    if (std::isfinite(value) && std::fabs(value) < 2147483648.0) {
        expect(truncated == static_cast<std::int32_t>(std::trunc(value)),
               "a value in 32-bit range truncates toward zero");
    }
    if (!std::isfinite(value)) {
        expect(truncated == 0, "infinity and not-a-number give 0");
    }
    // Toward zero in 64 bits, then the low 32 bits: symmetric around zero.
    expect(static_cast<std::uint32_t>(truncateToInteger(-value)) ==
               0u - static_cast<std::uint32_t>(truncated),
           "truncation is symmetric around zero");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReading(text);
    checkTruncation(textToNumber(text));
    return 0;
}
