// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"

#include "platform/services/RuntimeError.h"

#include <cstring>

GameState gameState;

namespace {

// The offset of a slot in the block, after the index has passed the checks
// that the shape header's size allows.
std::size_t slotOffset(std::int32_t index) {
    std::int32_t size = 0;
    // The dimension size is the header's second number.
    std::memcpy(&size, gameState.sequence.get() + sizeof(std::int32_t), sizeof size);
    if (index > size) {
        platform::runtimeError(1, "数组成员引用下标超出定义范围");
    }
    if (index < 1) {
        platform::runtimeError(4, "数组成员引用下标必须大于等于1");
    }
    return kSequenceHeaderBytes + static_cast<std::size_t>(index - 1) * sizeof(std::int32_t);
}

} // namespace

std::int32_t sequenceAt(std::int32_t index) {
    std::int32_t digit = 0;
    std::memcpy(&digit, gameState.sequence.get() + slotOffset(index), sizeof digit);
    return digit;
}

void setSequenceAt(std::int32_t index, std::int32_t digit) {
    std::memcpy(gameState.sequence.get() + slotOffset(index), &digit, sizeof digit);
}
