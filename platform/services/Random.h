// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Seeds the generator from the millisecond tick count plus the seed adder,
// then raises the adder by (seed mod 256) + 100, so that two reseeds in the
// same millisecond still differ.
void reseedRandom();

// A uniform draw from lower to upper, both included; reversed bounds are
// swapped, equal bounds return the value without drawing.
int randomBetween(int lower, int upper);

} // namespace platform
