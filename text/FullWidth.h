// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace text {

// GB2312 bytes with every full-width form replaced by its ASCII counterpart
// (A3A1..A3FE to 21..7E, the ideographic space to a space, A1AB to '~',
// A1EE and A1EF to '*'), so that an answer typed with a Chinese input method
// in full-width mode still reads. A lead byte alone at the end is dropped.
std::string foldFullWidth(std::string_view gb2312);

} // namespace text
