// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the table says of repeated measurements: their median and range.

#include <cstddef>
#include <vector>

struct Spread {
    double median = 0;
    double lowest = 0;
    double highest = 0;
    std::size_t count = 0;
};

// Throws on no values: a figure without measurements would be made up.
Spread spreadOf(std::vector<double> values);

double medianOf(std::vector<double> values);
