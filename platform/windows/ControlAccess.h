// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The controls of the loaded windows, named as the window descriptions name
// them.

#include "ui/ControlNames.h"

#include <string>
#include <string_view>

namespace platform {

std::string getControlText(Control control);
// On the answer box this raises its content-changed event exactly once, also
// when the content does not change and while the box is disabled.
void setControlText(Control control, std::string_view text);
void setControlDisabled(Control control, bool disabled);
// Points to a character height of points × the screen's vertical dpi / 72.
void setLabelFontSize(Control control, int points);
void setFocusTo(Control control);

} // namespace platform
