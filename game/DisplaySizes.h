// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The display label's type sizes, in points: large for a digit on show,
// smaller for the question and every message.
inline constexpr int kDigitPoints = 72;
inline constexpr int kTextPoints = 48;
