#include "ui/AnswerRules.h"

#include "platform/Gb2312.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ui {

namespace {

// Whether a cut at `position` falls between two characters of the text.
bool isBoundary(std::string_view text, std::size_t position) {
    return position == text.size() || !platform::isUtf8Continuation(text[position]);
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
        used += platform::gb2312Length(inserted.substr(end, next - end));
        if (used > budget) {
            break;
        }
        end = next;
    }
    return end;
}

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Decimal digits from the start of the text, saturating at the largest
// 64-bit value as a 64-bit reader would.
std::int64_t readMagnitude(std::string_view digits) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            break;
        }
        const int digit = c - '0';
        magnitude = magnitude > (kMax - digit) / 10 ? kMax : magnitude * 10 + digit;
    }
    return magnitude;
}

std::int64_t readInteger(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) {
        text.remove_prefix(1);
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    const std::int64_t magnitude = readMagnitude(text);
    return negative ? -magnitude : magnitude;
}

} // namespace

bool isTypeable(char32_t character) {
    return character == U'-' || (character >= U'0' && character <= U'9');
}

std::string fitToByteLimit(std::string_view before, std::string_view after) {
    const std::size_t prefix = commonPrefix(before, after);
    const std::size_t suffix =
        commonSuffix(before, after, std::min(before.size(), after.size()) - prefix);
    const std::string_view inserted = after.substr(prefix, after.size() - suffix - prefix);
    const bool deletedSomething = before.size() - suffix > prefix;

    std::string result(after.substr(0, prefix));
    result.append(after.substr(after.size() - suffix));
    const std::size_t kept = platform::gb2312Length(result);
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
        std::clamp<std::int64_t>(readInteger(text), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    return value == 0 ? std::string() : std::to_string(value);
}

} // namespace ui
