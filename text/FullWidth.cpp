// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/FullWidth.h"

namespace text {

namespace {

// The ASCII counterpart of a GB2312 full-width form, or '\0'.
char foldedPair(unsigned char lead, unsigned char trail) {
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        return static_cast<char>(trail - 0x80);
    }
    if (lead == 0xA1) {
        switch (trail) {
        case 0xA1:
            return ' ';
        case 0xAB:
            return '~';
        case 0xEE:
        case 0xEF:
            return '*';
        default:
            break;
        }
    }
    return '\0';
}

} // namespace

std::string foldFullWidth(std::string_view gb2312) {
    std::string folded;
    folded.reserve(gb2312.size());
    for (std::size_t i = 0; i < gb2312.size(); ++i) {
        const auto lead = static_cast<unsigned char>(gb2312[i]);
        if (lead < 0x80) {
            folded += gb2312[i];
            continue;
        }
        if (i + 1 == gb2312.size()) {
            break; // a lead byte cut off from its trail byte
        }
        const auto trail = static_cast<unsigned char>(gb2312[++i]);
        if (const char ascii = foldedPair(lead, trail)) {
            folded += ascii;
        } else {
            folded.append(gb2312.substr(i - 1, 2));
        }
    }
    return folded;
}

} // namespace text
