/*
 * Keeps the program's windows in a registry built from the descriptions and event bindings given
 * at startup, and gives the game their controls by window and control name. A load creates a
 * window from its description, binds its events, runs its created routines and shows it. A modal
 * load then runs a nested loop until the window closes, with the other windows disabled meanwhile.
 * Closing moves a window from the loaded list to the closed one, and the last close after
 * runEventLoop has started requests the quit. releaseWindows empties all of it.
 */
#include "platform/WindowServices.h"

#include "platform/DisplayText.h"
#include "platform/EventLoops.h"
#include "platform/MessageBoxOwner.h"
#include "platform/ProgramWindow.h"
#include "platform/RuntimeError.h"
#include "text/TextFailure.h"
#include "ui/AnswerBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {

struct Registry {
    // Searched by name on each load; the first description with the name wins.
    std::vector<WindowDescription> descriptions;
    std::vector<EventBinding> bindings;
    // The program's windows, while they exist for the game.
    std::vector<std::unique_ptr<ProgramWindow>> loaded;
    // Closed windows wait here until no handler of theirs can be running:
    // a window closed inside a wait has its button's click still on the
    // stack, and deleting the button under it would crash.
    std::vector<std::unique_ptr<ProgramWindow>> closed;
    // Set by runEventLoop: closing the last window before then, say inside a created routine,
    // requests no quit.
    bool eventLoopStarted = false;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

ProgramWindow* loadedWindow(WindowName name) {
    for (const auto& window : registry().loaded) {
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

// Whenever a window is closed and none is left, the program ends.
void onWindowClosed(ProgramWindow* window) {
    Registry& windows = registry();
    const auto found = std::find_if(windows.loaded.begin(), windows.loaded.end(),
                                    [window](const auto& each) { return each.get() == window; });
    if (found == windows.loaded.end()) {
        return;
    }
    // The window is kept alive in closed rather than destroyed here, since this runs from its own
    // closed signal.
    windows.closed.push_back(std::move(*found));
    windows.loaded.erase(found);
    if (windows.loaded.empty() && windows.eventLoopStarted) {
        requestQuit(0);
    }
}

// Deletes the window, whose handlers have returned by now; windows closed outside a modal load
// stay in closed until releaseWindows.
void destroyClosedWindow(ProgramWindow* window) {
    auto& closed = registry().closed;
    closed.erase(std::remove_if(closed.begin(), closed.end(),
                                [window](const auto& each) { return each.get() == window; }),
                 closed.end());
}

QIcon programIcon() {
    QIcon icon;
    for (const char* size : {"16", "32", "48"}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    }
    return icon;
}

ProgramWindow* createWindow(WindowName name, bool modal) {
    Registry& windows = registry();
    const auto description =
        std::find_if(windows.descriptions.begin(), windows.descriptions.end(),
                     [name](const WindowDescription& each) { return each.name == name; });
    if (description == windows.descriptions.end()) {
        return nullptr;
    }
    // Loaded once, with the first window, and kept until exit.
    if (QApplication::windowIcon().isNull()) {
        QApplication::setWindowIcon(programIcon());
    }
    auto window = std::make_unique<ProgramWindow>(*description);
    if (modal) {
        window->setWindowModality(Qt::ApplicationModal);
    }
    window->bindEvents(windows.bindings);
    ProgramWindow* created = window.get();
    // The window itself is the context, so the connection goes with it. Made before any other
    // connection on closed, it moves the window to closed before loadWindow's loop handler runs.
    QObject::connect(created, &ProgramWindow::closed, created,
                     [created] { onWindowClosed(created); });
    windows.loaded.push_back(std::move(window));
    return created;
}

void raiseCreated(WindowName name) {
    for (const EventBinding& binding : registry().bindings) {
        if (binding.source.window == name && binding.event == Event::Created) {
            // Each routine bound to this window's created event runs, in binding order; any of
            // them may close the window.
            binding.routine();
        }
    }
}

// Raises the created event; shows the window if it still exists.
void raiseCreatedAndShow(ProgramWindow* window, WindowName name) {
    raiseCreated(name);
    // A created routine that closed the window has moved it out of loaded, so it is not shown.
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
    for (const auto& window : registry().loaded) {
        if (window.get() != modal) {
            // The previous state is kept so that a window already disabled stays disabled once the
            // modal one closes.
            remembered.emplace_back(window.get(), window->isEnabled());
            window->setEnabled(false);
        }
    }
    return remembered;
}

} // namespace

void startPlatform(std::vector<WindowDescription> descriptions,
                   std::vector<EventBinding> bindings) {
    registry().descriptions = std::move(descriptions);
    registry().bindings = std::move(bindings);
    // The program ends when its own windows say so, not when Qt thinks.
    QApplication::setQuitOnLastWindowClosed(false);
    // Relative paths then resolve beside the executable, whatever folder it was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Failures reported by the text module go to runtimeError.
    text::setFailureHandler(runtimeError);
}

void loadStartupWindow(WindowName name) {
    ProgramWindow* window = createWindow(name, false);
    if (!window) {
        runtimeError(0, "载入启动窗口失败");
    }
    rememberStartupWindow(*window);
    raiseCreatedAndShow(window, name);
}

// The parent is not used: a modal window blocks every window of the application.
bool loadWindow(WindowName name, WindowName, bool modal) {
    ProgramWindow* window = createWindow(name, modal);
    if (!window) {
        return false;
    }
    raiseCreatedAndShow(window, name);
    // A modeless window, or one its created routine already closed, needs no loop.
    if (!modal || loadedWindow(name) != window) {
        return true;
    }
    const auto remembered = disableOtherWindows(window);
    QEventLoop loop;
    // The lambda holds remembered by reference, which lives until the loop has run; with the loop
    // as context it is disconnected when the loop goes.
    QObject::connect(window, &ProgramWindow::closed, &loop, [&remembered, &loop] {
        for (const auto& [other, enabled] : remembered) {
            other->setEnabled(enabled);
        }
        loop.quit();
    });
    runNestedLoop(loop);
    // By the time the nested loop returns, every handler it ran has returned, so the window can be
    // deleted.
    destroyClosedWindow(window);
    return true;
}

void runEventLoop() {
    registry().eventLoopStarted = true;
    // With no window loaded, none can close to end the loop, so it is not entered.
    if (registry().loaded.empty()) {
        return;
    }
    QEventLoop loop;
    runNestedLoop(loop);
}

bool windowExists(WindowName window) {
    return loadedWindow(window) != nullptr;
}

std::string getControlText(Control control) {
    QWidget* widget = controlOf(control);
    if (auto* box = qobject_cast<ui::AnswerBox*>(widget)) {
        return fromDisplayText(box->text());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return fromDisplayText(label->text());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return fromDisplayText(button->text());
    }
    // An unknown window or control, or another kind of widget, reads as an empty text.
    return {};
}

void setControlText(Control control, std::string_view text) {
    QWidget* widget = controlOf(control);
    if (!widget) {
        runtimeError(0, "指定窗口尚未载入");
    }
    // Controls of other kinds are left as they are.
    if (auto* box = qobject_cast<ui::AnswerBox*>(widget)) {
        box->setContent(toDisplayText(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(toDisplayText(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(toDisplayText(text));
    }
}

void setControlDisabled(Control control, bool disabled) {
    if (QWidget* widget = controlOf(control)) {
        widget->setEnabled(!disabled);
    }
}

void setLabelFontSize(Control control, int points) {
    QWidget* widget = controlOf(control);
    if (!widget) {
        runtimeError(0, "指定窗口尚未载入");
    }
    const double dotsPerInch = widget->screen()->logicalDotsPerInchY();
    // Points become pixels at the screen's logical dpi: 12 points at 96 dpi is 12 × 96 / 72 = 16
    // pixels; 0 or less gives 0.
    const int pixels = std::max(0, static_cast<int>(std::lround(points * dotsPerInch / 72.0)));
    QFont font = widget->font();
    // A height of 0 asks for the default height.
    font.setPixelSize(pixels > 0 ? pixels : QFontInfo(QApplication::font()).pixelSize());
    widget->setFont(font);
}

void setFocusTo(Control control) {
    QWidget* widget = controlOf(control);
    if (!widget) {
        runtimeError(0, "指定窗口或窗口组件不存在或尚未载入");
    }
    widget->setFocus(Qt::OtherFocusReason);
}

void releaseWindows() {
    Registry& windows = registry();
    // Both loaded and closed are emptied, destroying every window, open or closed.
    windows.loaded.clear();
    windows.closed.clear();
    windows.descriptions.clear();
    windows.bindings.clear();
    windows.eventLoopStarted = false;
}

} // namespace platform
