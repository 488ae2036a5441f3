// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PasteMaker.h"

#include <array>

QString PasteMaker::make() {
    static constexpr std::array kLengths = {1, 2, 3, 8, 40, 3000};
    const int length = below(kLengths[below(kLengths.size())] + 1);
    QString text;
    for (int i = 0; i < length; ++i) {
        appendCharacter(text);
    }
    return text;
}

int PasteMaker::below(std::size_t n) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_);
}

char32_t PasteMaker::between(char32_t low, char32_t high) {
    return std::uniform_int_distribution<char32_t>(low, high)(random_);
}

void PasteMaker::appendCharacter(QString& text) {
    static const QString kAscii = QStringLiteral("0123456789-+. eEdDx");
    switch (below(8)) {
    case 0:
    case 1:
        text += kAscii.at(below(kAscii.size()));
        break;
    case 2: // CJK, most of it outside GB2312
        text += QString::fromUcs4(std::array{between(U'\u4E00', U'\u9FFF')}.data(), 1);
        break;
    case 3: // full-width forms and the ideographic space
        text += QChar(below(8) == 0 ? 0x3000 : static_cast<ushort>(between(0xFF01, 0xFF5E)));
        break;
    case 4: // emoji: surrogate pairs, now and then with a joiner or selector
        text += QString::fromUcs4(std::array{between(U'\U0001F300', U'\U0001FAFF')}.data(), 1);
        if (below(4) == 0) {
            text += QChar(below(2) ? 0x200D : 0xFE0F);
        }
        break;
    case 5: // C0 and C1 controls, DEL, line and paragraph separators, BOM
        text += QChar(static_cast<ushort>(std::array<ushort, 6>{
            static_cast<ushort>(between(0, 0x1F)), 0x7F, static_cast<ushort>(between(0x80, 0x9F)),
            0x2028, 0x2029, 0xFEFF}[below(6)]));
        break;
    case 6: // a surrogate without its other half
        text += QChar(static_cast<ushort>(between(0xD800, 0xDFFF)));
        break;
    case 7: // combining marks and other scripts
        text +=
            QChar(static_cast<ushort>(below(2) ? between(0x300, 0x36F) : between(0x400, 0x6FF)));
        break;
    }
}
