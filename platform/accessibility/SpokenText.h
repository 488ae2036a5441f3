// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What assistive technology is given to say for a text the program shows:
// its spoken form (text/SpokenForms.h) in the session's language, Chinese
// or, for any other, English. Qt 6.4 gives an object no language of its own
// and Orca speaks in the session's, so the form must suit that voice.

#include "text/SpokenForms.h"

#include <QString>

#include <string_view>
#include <vector>

namespace platform {

// The program's texts in English, kept until the next call.
void useEnglishPhrases(std::vector<text::EnglishPhrase> phrases);

QString spokenText(std::string_view shown);

} // namespace platform
