#pragma once

// Numbers, texts and random numbers: plain values, no window involved.
// Texts are UTF-8; where the game's GB2312 heritage is visible (the full-width
// forms read as ASCII) the text is converted for real, see Gb2312.h.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Seeds the generator from the millisecond tick count plus the seed adder,
// then raises the adder by (seed mod 256) + 100, so that two reseeds in the
// same millisecond still differ.
void reseedRandom();

// A uniform draw from lower to upper, both included; reversed bounds are
// swapped, equal bounds return the value without drawing.
int randomBetween(int lower, int upper);

// The longest leading decimal number of the text, after the GB2312 full-width
// forms have been mapped to ASCII; no number gives 0.
double textToNumber(std::string_view text);

// Toward zero to 64 bits, keeping the low 32 bits; outside the 64-bit range 0.
std::int32_t truncateToInteger(double value);

std::string numberToText(int value);
// "%.13g" with at least three exponent digits: 6.0 is "6", 1e13 is "1e+013".
std::string numberToText(double value);

template <class... Rest>
std::string joinTexts(std::string_view first, std::string_view second, Rest... rest) {
    std::string joined;
    joined.reserve(first.size() + second.size() + (std::string_view(rest).size() + ... + 0));
    joined.append(first).append(second);
    (joined.append(std::string_view(rest)), ...);
    return joined;
}

} // namespace platform
