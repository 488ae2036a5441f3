// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/Statistics.h"

#include <algorithm>
#include <stdexcept>

// Taking the values by copy keeps the sort from reordering the caller's data. An even count
// averages the two middle values: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5.
double medianOf(std::vector<double> values) {
    if (values.empty()) {
        throw std::runtime_error("no measurement to take a median of");
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Spread spreadOf(std::vector<double> values) {
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    // On an empty vector both iterators are end, so this check comes before either is
    // dereferenced.
    if (lowest == values.end()) {
        throw std::runtime_error("no measurement to spread");
    }
    return {medianOf(values), *lowest, *highest, values.size()};
}
