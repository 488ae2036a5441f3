// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace text {

// The texts one after the other, with nothing between them.
template <class... Rest>
std::string joinTexts(std::string_view first, std::string_view second, Rest... rest) {
    std::string joined;
    joined.reserve(first.size() + second.size() + (std::string_view(rest).size() + ... + 0));
    joined.append(first).append(second);
    (joined.append(std::string_view(rest)), ...);
    return joined;
}

} // namespace text
