// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// File descriptors held back from the start for the error box, which needs a
// few of its own to be drawn (the shared image it is painted into, the
// files of its icon and font). Whatever has taken every other descriptor,
// they are handed back just before the box shows.

namespace platform {

// Takes the reserve, unless it is already held.
void holdDescriptorReserve();

// Closes the reserve's descriptors.
void releaseDescriptorReserve();

} // namespace platform
