// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/DescriptorReserve.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace platform {

namespace {

// The box keeps the icon theme's cache open and takes one more at a time (a
// font file, the segment of its shared image): two do on Debian 12 with its
// own icons and fonts; eight leave room for other themes.
constexpr std::size_t kReservedDescriptors = 8;

std::vector<int>& reserve() {
    static std::vector<int> held;
    return held;
}

} // namespace

void holdDescriptorReserve() {
    std::vector<int>& held = reserve();
    while (held.size() < kReservedDescriptors) {
        const int descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            return;
        }
        held.push_back(descriptor);
    }
}

void releaseDescriptorReserve() {
    for (const int descriptor : reserve()) {
        close(descriptor);
    }
    reserve().clear();
}

} // namespace platform
