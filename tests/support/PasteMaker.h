// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Random text as a paste may bring it: mostly what a player might paste, with
// every kind of character that the answer box's GB2312 limit and the number
// reading must survive: CJK (most of it outside GB2312), full-width forms,
// emoji, control characters, lone surrogates, combining marks, and now and
// then thousands of characters.

#include <QString>

#include <random>

class PasteMaker {
  public:
    explicit PasteMaker(std::mt19937& random) : random_(random) {}

    QString make();

  private:
    int below(std::size_t n);
    char32_t between(char32_t low, char32_t high);
    void appendCharacter(QString& text);

    std::mt19937& random_;
};
