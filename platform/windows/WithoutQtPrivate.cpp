// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pieces that need Qt's private headers, in a build without them.

#include "platform/windows/ToolkitScaleCap.h"

namespace platform {

// The toolkit scales as far as the desktop claims.
void capToolkitScale(const std::vector<WindowDescription>&) {}

} // namespace platform
