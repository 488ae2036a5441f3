// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Gb2312.h"

#include "text/TextFailure.h"
#include "text/Utf8.h"

#include <array>
#include <cerrno>
#include <iconv.h>

namespace text {

namespace {

// The byte range the second byte of a sequence must fall in: narrower than
// 80..BF after some lead bytes, so that overlong forms, surrogates and code
// points beyond U+10FFFF count as malformed.
struct SecondByteRange {
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

SecondByteRange secondByteRange(unsigned char lead) {
    switch (lead) {
    case 0xE0:
        return {0xA0, 0xBF};
    case 0xED:
        return {0x80, 0x9F};
    case 0xF0:
        return {0x90, 0xBF};
    case 0xF4:
        return {0x80, 0x8F};
    default:
        return {};
    }
}

std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// The length of the well-formed UTF-8 character at the start of the text,
// or 0 when its first byte does not start one.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return 1;
    }
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || text.size() < length) {
        return 0;
    }
    const SecondByteRange range = secondByteRange(lead);
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < range.low || second > range.high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isUtf8Continuation(text[i])) {
            return 0;
        }
    }
    return length;
}

// One converter for the whole program: opening one costs far more than a
// conversion, and the answer box converts on every keystroke.
class Converter {
  public:
    Converter() : handle_(iconv_open("GB2312", "UTF-8")) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            fail(errno, "GB2312 转换不可用");
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    void reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

    // Appends the GB2312 bytes of one well-formed character; false when
    // GB2312 has no such character.
    bool append(std::string_view character, std::string& out) {
        std::array<char, 4> input{};
        character.copy(input.data(), input.size());
        std::array<char, 8> output{};
        char* in = input.data();
        char* outEnd = output.data();
        std::size_t inLeft = character.size();
        std::size_t outLeft = output.size();
        if (iconv(handle_, &in, &inLeft, &outEnd, &outLeft) == static_cast<std::size_t>(-1)) {
            reset();
            return false;
        }
        out.append(output.data(), outEnd);
        return true;
    }

  private:
    iconv_t handle_;
};

Converter& converter() {
    static Converter instance;
    return instance;
}

} // namespace

std::string toGb2312(std::string_view utf8) {
    Converter& gb2312 = converter();
    gb2312.reset();
    std::string converted;
    converted.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t length = characterLength(utf8);
        if (length == 1) {
            converted += utf8.front(); // ASCII is the same in both
        } else if (length == 0 || !gb2312.append(utf8.substr(0, length), converted)) {
            converted += '?';
        }
        utf8.remove_prefix(length == 0 ? 1 : length);
    }
    return converted;
}

std::size_t gb2312Length(std::string_view utf8) {
    return toGb2312(utf8).size();
}

} // namespace text
