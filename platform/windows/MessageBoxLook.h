// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

#include <string_view>

namespace platform {

// Both of the program's message boxes: the text as plain text with "\r\n" as
// one line break, one "确定" button without a picture, and the box wide
// enough for its whole title in the caption bar.
void dressMessageBox(QMessageBox& box, std::string_view title, std::string_view text);

} // namespace platform
