// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace text {

// Signed decimal, no leading zeros or spaces.
std::string numberToText(int value);

// "%.13g" with at least three exponent digits: 6.0 is "6", 1e13 is "1e+013".
std::string numberToText(double value);

} // namespace text
