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

void dropLastCharacter(std::string& text) {
    while (text.size() > 1 && platform::isUtf8Continuation(text.back())) {
        text.pop_back();
    }
    text.pop_back();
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

bool isCommittable(char32_t character) {
    return isTypeable(character) || character == U'－' ||
           (character >= U'０' && character <= U'９');
}

std::string fitToByteLimit(std::string_view before, std::string_view after) {
    const std::size_t prefix = commonPrefix(before, after);
    const std::size_t suffix =
        commonSuffix(before, after, std::min(before.size(), after.size()) - prefix);
    std::string inserted(after.substr(prefix, after.size() - suffix - prefix));
    const bool deletedSomething = before.size() - suffix > prefix;

    const auto withInsertion = [&] {
        std::string text(after.substr(0, prefix));
        return text.append(inserted).append(after.substr(after.size() - suffix));
    };
    std::string result = withInsertion();
    while (!inserted.empty() && platform::gb2312Length(result) > kAnswerByteLimit) {
        dropLastCharacter(inserted);
        result = withInsertion();
        if (inserted.empty() && !deletedSomething) {
            return std::string(before);
        }
    }
    return result;
}

std::string integerRewrite(std::string_view text) {
    const std::int64_t value =
        std::clamp<std::int64_t>(readInteger(text), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    return value == 0 ? std::string() : std::to_string(value);
}

} // namespace ui
