// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/NumberWriting.h"

#include <array>
#include <charconv>

namespace text {

namespace {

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

} // namespace text
