// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace platform {

// A message box modal to the whole program: no window of the program takes
// input until the player dismisses it. The game names no owner; the box is
// the transient child of the program's shown window (messageBoxOwner).
// Return, Enter and Esc dismiss it from any window of the program, also one
// the window system gave the keyboard although the box blocks it.
// "\r\n" in the text is one line break.
void showMessageBox(std::string_view text, std::string_view title);

} // namespace platform
