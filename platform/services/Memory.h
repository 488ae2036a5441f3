// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>

namespace platform {

using Block = std::unique_ptr<std::byte[]>;

// A block of `size` bytes with undefined contents. When the memory cannot be
// had, the program stops with "分配 <size> 字节内存失败!".
Block allocateBlock(std::size_t size);

// Frees the block; an empty block is left alone.
void releaseBlock(Block& block);

} // namespace platform
