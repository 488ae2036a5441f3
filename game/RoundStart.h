// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Draws a new question and digit sequence, shows the digits one per second,
// then the question, and opens the answer box.
void startRound();

// Every click on 开始 inside a wait starts a round nested in it, and each
// level holds its wait's share of the stack (4 KB, 5.4 KB under
// AddressSanitizer): a click inside this many waits starts none. No hand gets
// there (it takes a hundred clicks with no pause as long as a round's
// digits), and a 1 MB stack still holds it.
inline constexpr int kDeepestStart = 100;

// A click on 开始: starts a round at once, also inside a wait of the round on
// show, which it interrupts; inside kDeepestStart waits, none.
void onStartClicked();

// The question whose result is `answer`: "5+4=?", "50-47=?", "3-0=?".
std::string questionText(int answer, int offset);
