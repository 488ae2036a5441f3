#pragma once

// The display label's type sizes, in points: large for a digit on show,
// smaller for the question and every message.
inline constexpr int kDigitPoints = 72;
inline constexpr int kTextPoints = 48;
