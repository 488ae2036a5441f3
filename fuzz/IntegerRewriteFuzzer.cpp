// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer box's rewrite as an integer when it loses the focus, on
// arbitrary bytes.

#include "FuzzCheck.h"
#include "text/Gb2312.h"
#include "ui/AnswerRules.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Plain decimal with no leading zero, '-' only before a digit other than 0.
bool isPlainInteger(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.front() == '0') {
        return false;
    }
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

bool fitsIn32Bits(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string rewritten = ui::integerRewrite(text);
    if (!rewritten.empty()) {
        expect(isPlainInteger(rewritten), "the rewrite is plain decimal");
        expect(fitsIn32Bits(rewritten), "the rewrite fits 32 bits");
    }
    expect(ui::integerRewrite(rewritten) == rewritten, "a rewritten box is not rewritten again");
    expect(ui::integerRewrite(rewritten + "x" + std::string(text)) == rewritten,
           "what follows the number is ignored");
    if (text::gb2312Length(text) <= ui::kAnswerByteLimit) {
        expect(text::gb2312Length(rewritten) <= ui::kAnswerByteLimit,
               "a box within its limit stays within it when rewritten");
    }
    return 0;
}
