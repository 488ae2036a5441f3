// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer box's limit of two GB2312 bytes on arbitrary input: the GB2312
// conversion itself, and what an edit from one content to another leaves.
//
// Input: one byte giving the length of the content before the edit, that
// content, then the content the edit would make.

#include "FuzzCheck.h"
#include "text/Gb2312.h"
#include "ui/AnswerRules.h"

#include <cstdint>
#include <string>
#include <string_view>

using text::gb2312Length;
using text::toGb2312;
using ui::kAnswerByteLimit;

namespace {

void checkConversion(std::string_view text) {
    const std::string converted = toGb2312(text);
    expect(converted.size() <= text.size(), "no character grows in GB2312");
    // The converter keeps no state from one text, or one character, to the next.
    for (std::size_t split = 1; split < text.size(); ++split) {
        if (static_cast<unsigned char>(text[split]) < 0x80) {
            expect(toGb2312(text.substr(0, split)) + toGb2312(text.substr(split)) == converted,
                   "a text converts as its parts do, split before an ASCII byte");
            break;
        }
    }
}

// Whether `kept` is `after` with one stretch cut out of it.
bool isCutFrom(std::string_view kept, std::string_view after) {
    std::size_t prefix = 0;
    while (prefix < kept.size() && prefix < after.size() && kept[prefix] == after[prefix]) {
        ++prefix;
    }
    const std::string_view rest = kept.substr(prefix);
    return after.ends_with(rest) && after.size() - rest.size() >= prefix;
}

void checkEdit(std::string_view before, std::string_view after) {
    const std::string kept = ui::fitToByteLimit(before, after);
    if (gb2312Length(before) <= kAnswerByteLimit) {
        expect(gb2312Length(kept) <= kAnswerByteLimit, "a box within its limit stays within it");
    }
    if (gb2312Length(after) <= kAnswerByteLimit) {
        expect(kept == after, "an edit that fits is kept whole");
    }
    expect(kept == before || isCutFrom(kept, after),
           "an edit is refused, or kept with part of what it inserts cut off");
    expect(ui::fitToByteLimit(kept, kept) == kept, "an unchanged content stays");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view before = rest.substr(0, data[0]);
    const std::string_view after = rest.substr(before.size());
    checkConversion(rest);
    checkEdit(before, after);
    return 0;
}
