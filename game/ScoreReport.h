// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Shows the score of the game that a wrong entry has just ended.
void reportScore();

// The score box's text for a game that ended in a round of `digitCount`
// digits, with "\r\n" between its two lines.
std::string scoreText(int digitCount);
