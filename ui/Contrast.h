// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How well one colour reads on another, as the web's accessibility
// guidelines (WCAG 2) measure it.

class QColor;

namespace ui {

// The contrast that body text needs to be read comfortably.
inline constexpr double kReadableContrast = 4.5;

// From 1 (the same luminance) to 21 (black on white), either way round.
double contrastRatio(const QColor& first, const QColor& second);

} // namespace ui
