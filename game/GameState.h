// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one program-wide record of the game. The game's event routines take no
// arguments and read and write these fields directly.

#include "platform/services/Memory.h"

#include <cstdint>

// The digits of a round live in slots 1 to 40 of one block: a shape header
// (dimension count 1, dimension size 40), then the slots, all 32-bit.
inline constexpr int kSequenceCapacity = 40;
inline constexpr std::size_t kSequenceHeaderBytes = 2 * sizeof(std::int32_t);
inline constexpr std::size_t kSequenceBlockBytes =
    kSequenceHeaderBytes + kSequenceCapacity * sizeof(std::int32_t);

struct GameState {
    std::int32_t digitCount = 0;
    std::int32_t recalledCount = 0;
    std::int32_t awaitingArithmetic = 0;
    std::int32_t answer = 0;
    std::int32_t offset = 0;
    std::int32_t enteredValue = 0;
    // A field, not a local of the display loop: a round started inside a
    // wait moves it on for the round it interrupted.
    std::int32_t displayPosition = 0;
    // 1 once a 40-digit round has been completed: the rounds stay at 40
    // digits, and the last completed round, which the score counts, is one
    // of 40 too.
    std::int32_t capacityReached = 0;
    platform::Block sequence;
};

extern GameState gameState;

// Bound-checked access to `sequence`: an index above the size stops the
// program with error 1, one below 1 with error 4.
std::int32_t sequenceAt(std::int32_t index);
void setSequenceAt(std::int32_t index, std::int32_t digit);
