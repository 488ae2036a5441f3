// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wayland's pieces in a build without Wayland's development files: the
// program runs on a Wayland compositor through Qt alone.

#include "platform/wayland/SurfaceUnmap.h"

namespace platform {

// The compositor's own timing: keys typed while a closed box fades out may
// reach no window.
void unmapBeforeHiding(QWidget&) {}

} // namespace platform
