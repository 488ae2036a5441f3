// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/DisplayText.h"

namespace platform {

QString toDisplayText(std::string_view text) {
    // Only "\r\n" pairs become "\n"; a lone "\r" is kept as it is.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string fromDisplayText(const QString& text) {
    // Gives UTF-8 back without restoring "\r\n", so a text set with "\r\n" reads back with "\n".
    return text.toStdString();
}

} // namespace platform
