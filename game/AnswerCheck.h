// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every change of the answer box is one entry: the answer of the question
// first, then the digits in reverse order.
void onAnswerChanged();
void checkArithmeticAnswer();
void checkRecalledDigit();
