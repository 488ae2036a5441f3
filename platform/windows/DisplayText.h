// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// The game's UTF-8 texts as Qt shows them: a carriage return and line feed
// is one line break.
QString toDisplayText(std::string_view text);

std::string fromDisplayText(const QString& text);

} // namespace platform
