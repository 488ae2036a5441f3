#pragma once

#include <string_view>

namespace platform {

enum class MessageBoxStyle { OkNoIcon = 0 };

// A message box modal to the whole program: no window of the program takes
// input until the player dismisses it. The game names no owner; the box is
// the transient child of the program's shown window (messageBoxOwner).
// Return, Enter and Esc dismiss it from any window of the program, also one
// the window system gave the keyboard although the box blocks it.
// "\r\n" in the text is one line break.
void showMessageBox(std::string_view text, MessageBoxStyle style, std::string_view title);

} // namespace platform
