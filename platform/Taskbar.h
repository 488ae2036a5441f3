#pragma once

class QWidget;

namespace platform {

// Keeps the window out of the taskbar: _NET_WM_STATE_SKIP_TASKBAR on the X
// window before it is mapped (Qt merges its own states into it). Elsewhere
// nothing happens.
void excludeFromTaskbar(QWidget& window);

} // namespace platform
