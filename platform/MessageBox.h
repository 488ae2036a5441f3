#pragma once

#include <string_view>

namespace platform {

enum class MessageBoxStyle { OkNoIcon = 0 };

// A message box with no owner, modal to the whole program: no window of the
// program takes input until the player dismisses it. "\r\n" in the text is
// one line break.
void showMessageBox(std::string_view text, MessageBoxStyle style, std::string_view title);

} // namespace platform
