// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program's texts say in English: a screen reader in a session of any
// language but Chinese says these, since its voice cannot read Chinese.

#include "text/SpokenForms.h"

#include <vector>

std::vector<text::EnglishPhrase> englishPhrases();
