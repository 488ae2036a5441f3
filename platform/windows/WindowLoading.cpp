// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowLoading.h"

#include "platform/services/EventLoops.h"
#include "platform/services/RuntimeError.h"
#include "platform/windows/EventDelivery.h"
#include "platform/windows/MessageBoxOwner.h"
#include "platform/windows/WindowRegistry.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// Builds the program's icon from three embedded image files of 16, 32 and 48 pixels, so the window
// system can take the size nearest to what it draws.
QIcon programIcon() {
    QIcon icon;
    for (const char* size : {"16", "32", "48"}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    }
    return icon;
}

ProgramWindow* createWindow(WindowName name, bool modal) {
    WindowRegistry& windows = windowRegistry();
    // Looks the description up by name in a linear scan; if two descriptions shared a name, the
    // first would win.
    const auto description =
        std::find_if(windows.descriptions.begin(), windows.descriptions.end(),
                     [name](const WindowDescription& each) { return each.name == name; });
    // An unknown name yields null: loadWindow then does nothing, while loadStartupWindow reports a
    // runtime error.
    if (description == windows.descriptions.end()) {
        return nullptr;
    }
    // Loaded once, with the first window, and kept until exit.
    if (QApplication::windowIcon().isNull()) {
        QApplication::setWindowIcon(programIcon());
    }
    // The window is built hidden. Its events are bound before the registry adopts it, so the
    // created routine already finds it both listed and wired.
    auto window = std::make_unique<ProgramWindow>(*description);
    if (modal) {
        window->setWindowModality(Qt::ApplicationModal);
    }
    window->bindEvents(windows.bindings);
    ProgramWindow* created = window.get();
    // The registry now owns the window; the raw pointer stays usable until the window is closed
    // and destroyed.
    adoptWindow(std::move(window));
    return created;
}

void raiseCreated(WindowName name) {
    for (const EventBinding& binding : windowRegistry().bindings) {
        // A window may have several bindings for its created event; each one is delivered, in the
        // order the bindings are listed.
        if (binding.source.window == name && binding.event == Event::Created) {
            deliverEvent(binding.routine);
        }
    }
}

// Raises the created event; shows the window if it still exists.
void raiseCreatedAndShow(ProgramWindow* window, WindowName name) {
    raiseCreated(name);
    // The created routine may already have closed the window, which moves it out of the loaded
    // list; the pointer comparison catches that, and a closed window is never shown.
    if (loadedWindow(name) != window) {
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (QWidget* first = window->firstFocusableControl()) {
        first->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// Disables every other window of the program; returns how to undo it.
std::vector<std::pair<QWidget*, bool>> disableOtherWindows(const ProgramWindow* modal) {
    std::vector<std::pair<QWidget*, bool>> remembered;
    for (const auto& window : windowRegistry().loaded) {
        if (window.get() != modal) {
            // Each window's earlier state is kept, so nested modal loads undo correctly: a window
            // already disabled by an outer modal stays disabled when the inner one closes.
            remembered.emplace_back(window.get(), window->isEnabled());
            window->setEnabled(false);
        }
    }
    return remembered;
}

} // namespace

void loadStartupWindow(WindowName name) {
    ProgramWindow* window = createWindow(name, false);
    if (!window) {
        runtimeError(0, "载入启动窗口失败");
    }
    rememberStartupWindow(*window);
    raiseCreatedAndShow(window, name);
}

void loadWindow(WindowName name, bool modal) {
    ProgramWindow* window = createWindow(name, modal);
    if (!window) {
        return;
    }
    raiseCreatedAndShow(window, name);
    // A non-modal load returns at once. So does a modal window that its own created routine
    // closed, since no loop would ever see it close.
    if (!modal || loadedWindow(name) != window) {
        return;
    }
    const auto remembered = disableOtherWindows(window);
    QEventLoop loop;
    // The loop and the list are locals captured by reference; this is sound because the
    // connection's context is the loop, which outlives every delivery of closed here.
    QObject::connect(window, &ProgramWindow::closed, &loop, [&remembered, &loop] {
        for (const auto& [other, enabled] : remembered) {
            other->setEnabled(enabled);
        }
        loop.quit();
    });
    runNestedLoop(loop);
    // The window is deleted only after the nested loop has returned, when none of its handlers can
    // still be on the stack.
    destroyClosedWindow(window);
}

void runEventLoop() {
    // The flag is set before the empty check, so from now on closing the last window requests
    // quit; with no window loaded there is nothing to wait for.
    windowRegistry().eventLoopStarted = true;
    if (windowRegistry().loaded.empty()) {
        return;
    }
    QEventLoop loop;
    runNestedLoop(loop);
}

bool windowExists(WindowName window) {
    return loadedWindow(window) != nullptr;
}

void releaseWindows() {
    // Assigning a fresh registry deletes every loaded and closed window, clears descriptions and
    // bindings, and resets eventLoopStarted.
    windowRegistry() = {};
}

} // namespace platform
