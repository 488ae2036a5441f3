// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/Memory.h"

#include "platform/services/RuntimeError.h"

#include <new>
#include <string>

namespace platform {

Block allocateBlock(std::size_t size) {
    try {
        // The bytes are left uninitialised; a size of 0 still gives a valid empty array.
        return std::make_unique_for_overwrite<std::byte[]>(size);
    } catch (const std::bad_alloc&) {
        // runtimeError never returns, so this branch needs no return value.
        runtimeError(0, "分配 " + std::to_string(size) + " 字节内存失败!");
    }
}

void releaseBlock(Block& block) {
    block.reset();
}

} // namespace platform
