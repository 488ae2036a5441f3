// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The answer box's input rules, free of any widget so that they can be tested
// and fuzzed on their own. Texts are UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// The limit of the answer box, in bytes of its GB2312 text.
inline constexpr std::size_t kAnswerByteLimit = 2;

// A typed character the box accepts: '-' and the digits 0 to 9. Any other
// printable character typed is dropped; pasted text is not filtered.
bool isTypeable(char32_t character);

// A character an input method may commit into the box: a typeable one, or a
// full-width digit or minus of a Chinese input method's full-width mode, which
// the game reads as its ASCII form. Any other committed character is dropped.
bool isCommittable(char32_t character);

// The text an edit leaves in the box. `before` is the content before the
// edit, `after` the content the edit would make. The inserted part is cut,
// character by character from its end, until the whole fits the byte limit;
// deletions are never refused. Returns `before` when nothing of the insertion
// fits (the edit is refused).
std::string fitToByteLimit(std::string_view before, std::string_view after);

// The rewrite when the box loses the focus: the text read as a whole number
// (leading white space, an optional sign, decimal digits; read in 64 bits and
// clamped to 32), written back in plain decimal, with "0" as the empty text.
std::string integerRewrite(std::string_view text);

} // namespace ui
