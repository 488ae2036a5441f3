#pragma once

// The windows and their controls, named as the window descriptions name them.

#include "platform/EventBinding.h"
#include "ui/ControlNames.h"

#include <string>
#include <string_view>
#include <vector>

struct WindowDescription;

namespace platform {

// Takes the descriptions of the program's windows and which routine each of
// their events calls, says on standard error when no installed font can draw
// their texts, and makes the folder that holds the executable the working
// directory. Shows nothing.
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

std::string getControlText(Control control);
// On the answer box this raises its content-changed event exactly once, also
// when the content does not change and while the box is disabled.
void setControlText(Control control, std::string_view text);
void setControlDisabled(Control control, bool disabled);
// Points to a character height of points × the screen's vertical dpi / 72.
void setLabelFontSize(Control control, int points);
void setFocusTo(Control control);

} // namespace platform
