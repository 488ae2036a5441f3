#pragma once

// The program's windows, loaded from their descriptions and named as the
// descriptions name them, and the event loops that run while they exist.

#include "platform/EventBinding.h"
#include "ui/ControlNames.h"

#include <vector>

struct WindowDescription;

namespace platform {

// Takes the descriptions of the program's windows and which routine each of
// their events calls, says on standard error when no installed font can draw
// their texts, holds descriptors in reserve for the error box, and makes the
// folder that holds the executable the working directory. Shows nothing.
void startPlatform(std::vector<WindowDescription> descriptions, std::vector<EventBinding> bindings);

// Creates the window hidden, raises its created event, then shows it with the
// focus on its first focusable control.
void loadStartupWindow(WindowName window);

// As loadStartupWindow; a modal load then disables every other window of the
// program and returns only once the window has been closed.
bool loadWindow(WindowName window, WindowName parent, bool modal);

// Dispatches events until the program's last window has been closed.
void runEventLoop();

// Destroys every window and forgets the window descriptions and bindings.
void releaseWindows();

// False once the window has been closed (or was never loaded).
bool windowExists(WindowName window);

} // namespace platform
