// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's windows while they exist, with the descriptions they are
// built from and which routine each of their events calls. Platform-inside
// only: the game knows its windows by name, through the window services.

#include "platform/windows/EventBinding.h"
#include "platform/windows/ProgramWindow.h"
#include "ui/WindowDescription.h"

#include <memory>
#include <vector>

namespace platform {

struct WindowRegistry {
    std::vector<WindowDescription> descriptions;
    std::vector<EventBinding> bindings;
    // The program's windows, while they exist for the game.
    std::vector<std::unique_ptr<ProgramWindow>> loaded;
    // Closed windows wait here until no handler of theirs can be running:
    // a window closed inside a wait has its button's click still on the
    // stack, and deleting the button under it would crash.
    std::vector<std::unique_ptr<ProgramWindow>> closed;
    bool eventLoopStarted = false;
};

WindowRegistry& windowRegistry();

// Null once the window has been closed, or when it was never loaded.
ProgramWindow* loadedWindow(WindowName name);
QWidget* controlOf(Control control);

// Takes the new window in; when it is closed and none is left, the program
// ends (once its event loop runs).
void adoptWindow(std::unique_ptr<ProgramWindow> window);

// Deletes a closed window, once no handler of its can be on the stack.
void destroyClosedWindow(ProgramWindow* window);

} // namespace platform
