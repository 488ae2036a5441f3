// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Draws a new question and digit sequence, shows the digits one per second,
// then the question, and opens the answer box.
void startRound();

// The question whose result is `answer`: "5+4=?", "50-47=?", "3-0=?".
std::string questionText(int answer, int offset);
