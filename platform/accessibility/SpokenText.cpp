// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/SpokenText.h"

#include "platform/windows/DisplayText.h"

#include <QLocale>

namespace platform {

namespace {

// The list is a function-local static, built on first use and shared by useEnglishPhrases and
// spokenText; it stays empty until the first useEnglishPhrases call.
std::vector<text::EnglishPhrase>& englishPhrases() {
    static std::vector<text::EnglishPhrase> phrases;
    return phrases;
}

} // namespace

void useEnglishPhrases(std::vector<text::EnglishPhrase> phrases) {
    englishPhrases() = std::move(phrases);
}

QString spokenText(std::string_view shown) {
    // Only a Chinese session gets the Chinese form; every other language falls back to English,
    // looked up in the stored phrases.
    const bool chinese = QLocale::system().language() == QLocale::Chinese;
    return toDisplayText(chinese ? text::spokenInChinese(shown)
                                 : text::spokenInEnglish(shown, englishPhrases()));
}

} // namespace platform
