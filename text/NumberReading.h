// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading numbers from texts. One scanner serves both readers: leading
// blanks (space, tab, line feed, vertical tab, form feed, carriage return),
// an optional '+' or '-', then digits. Texts are UTF-8.

#include <cstdint>
#include <string_view>

namespace text {

// The entry as the game judges it: the longest leading decimal number, with
// '.' as the point whatever the regional settings and an exponent marked e,
// E, d or D, after the GB2312 full-width forms have been folded to ASCII.
// Hexadecimal, infinity and not-a-number forms are not numbers; no number
// gives 0.
double textToNumber(std::string_view text);

// The integer the answer box writes back when it loses the focus: the sign
// and the digits only (the first other character ends the number), in 64
// bits, saturating at the largest magnitude; no digits give 0.
std::int64_t readInteger(std::string_view text);

// Toward zero to 64 bits, keeping the low 32 bits; outside the 64-bit range 0.
std::int32_t truncateToInteger(double value);

} // namespace text
