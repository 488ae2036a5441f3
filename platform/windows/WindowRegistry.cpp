// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowRegistry.h"

#include "platform/services/EventLoops.h"

#include <algorithm>

namespace platform {

namespace {

// Whenever a window is closed and none is left, the program ends.
void onWindowClosed(ProgramWindow* window) {
    WindowRegistry& windows = windowRegistry();
    const auto found = std::find_if(windows.loaded.begin(), windows.loaded.end(),
                                    [window](const auto& each) { return each.get() == window; });
    if (found == windows.loaded.end()) {
        return;
    }
    windows.closed.push_back(std::move(*found));
    windows.loaded.erase(found);
    if (windows.loaded.empty() && windows.eventLoopStarted) {
        requestQuit(0);
    }
}

} // namespace

// Made on first use and never destroyed: when the X connection breaks, Qt's
// xcb plugin calls exit(), and a static destructor deleting windows then would
// run after the toolkit is gone. Windows are deleted only by releaseWindows
// and once closed.
WindowRegistry& windowRegistry() {
    static WindowRegistry& instance = *new WindowRegistry;
    return instance;
}

ProgramWindow* loadedWindow(WindowName name) {
    for (const auto& window : windowRegistry().loaded) {
        if (window->name() == name) {
            return window.get();
        }
    }
    return nullptr;
}

QWidget* controlOf(Control control) {
    ProgramWindow* window = loadedWindow(control.window);
    return window ? window->control(control.name) : nullptr;
}

void destroyClosedWindow(ProgramWindow* window) {
    auto& closed = windowRegistry().closed;
    closed.erase(std::remove_if(closed.begin(), closed.end(),
                                [window](const auto& each) { return each.get() == window; }),
                 closed.end());
}

void adoptWindow(std::unique_ptr<ProgramWindow> window) {
    ProgramWindow* adopted = window.get();
    QObject::connect(adopted, &ProgramWindow::closed, adopted,
                     [adopted] { onWindowClosed(adopted); });
    windowRegistry().loaded.push_back(std::move(window));
}

} // namespace platform
