// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AnswerRules.h"

#include "text/Gb2312.h"
#include "text/NumberReading.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ui {

namespace {

// Whether a cut at `position` falls between two characters of the text.
bool isBoundary(std::string_view text, std::size_t position) {
    return position == text.size() || !text::isUtf8Continuation(text[position]);
}

std::size_t commonPrefix(std::string_view a, std::string_view b) {
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    std::size_t length = static_cast<std::size_t>(mismatch.first - a.begin());
    while (length > 0 && !(isBoundary(a, length) && isBoundary(b, length))) {
        --length;
    }
    return length;
}

// The common suffix, no longer than `limit` so that it cannot overlap the
// common prefix.
std::size_t commonSuffix(std::string_view a, std::string_view b, std::size_t limit) {
    const auto mismatch = std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    std::size_t length = std::min(static_cast<std::size_t>(mismatch.first - a.rbegin()), limit);
    while (length > 0 && !isBoundary(a, a.size() - length)) {
        --length;
    }
    return length;
}

// The end of the character that starts at `position`.
std::size_t characterEnd(std::string_view text, std::size_t position) {
    do {
        ++position;
    } while (!isBoundary(text, position));
    return position;
}

// How much of the insertion's start fits in `budget` GB2312 bytes, in whole
// characters. Each character is converted on its own, and only until the
// budget is spent, so that a paste of any length costs no more than a scan.
std::size_t fittingPrefix(std::string_view inserted, std::size_t budget) {
    std::size_t end = 0;
    std::size_t used = 0;
    while (end < inserted.size()) {
        const std::size_t next = characterEnd(inserted, end);
        used += text::gb2312Length(inserted.substr(end, next - end));
        if (used > budget) {
            break;
        }
        end = next;
    }
    return end;
}

} // namespace

bool isTypeable(char32_t character) {
    return character == U'-' || (character >= U'0' && character <= U'9');
}

bool isCommittable(char32_t character) {
    return isTypeable(character) || character == U'－' ||
           (character >= U'０' && character <= U'９');
}

std::string fitToByteLimit(std::string_view before, std::string_view after) {
    const std::size_t prefix = commonPrefix(before, after);
    const std::size_t suffix =
        commonSuffix(before, after, std::min(before.size(), after.size()) - prefix);
    const std::string_view inserted = after.substr(prefix, after.size() - suffix - prefix);
    const bool deletedSomething = before.size() - suffix > prefix;

    std::string result(after.substr(0, prefix));
    result.append(after.substr(after.size() - suffix));
    const std::size_t kept = text::gb2312Length(result);
    const std::size_t budget = kept < kAnswerByteLimit ? kAnswerByteLimit - kept : 0;
    const std::size_t fitting = fittingPrefix(inserted, budget);
    if (fitting == 0 && !inserted.empty() && !deletedSomething) {
        return std::string(before);
    }
    result.insert(prefix, inserted.substr(0, fitting));
    return result;
}

std::string integerRewrite(std::string_view text) {
    const std::int64_t value =
        std::clamp<std::int64_t>(text::readInteger(text), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    return value == 0 ? std::string() : std::to_string(value);
}

} // namespace ui
