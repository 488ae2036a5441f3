// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's texts were GB2312 byte strings. Two things still show it: the
// answer box's limit counts GB2312 bytes, and numbers are read after the
// full-width forms have been folded to ASCII. This converts for real (iconv).

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// UTF-8 to GB2312 (EUC-CN) bytes; a character GB2312 lacks, or a malformed
// UTF-8 byte, becomes '?', as the old ANSI conversion did.
std::string toGb2312(std::string_view utf8);

// How many bytes the text takes in GB2312.
std::size_t gb2312Length(std::string_view utf8);

} // namespace text
