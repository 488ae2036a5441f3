// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program in a process of its own, with a scripted player, for what
// only a process shows: its exit code, its exit callbacks, its error box, and
// what it touches and leaves behind when run under strace or LeakSanitizer.
//
//   mnevola_probe <scenario> [real-waits]
//
// Scenarios: "whole-game" (a completed round, a wrong entry, the score box,
// Esc); "<way>:<phase>", which closes MainWindow in that phase of the game
// ("esc:digits", "close-box:score-box", ...); one per fatal error; two for
// the error box itself: "behind-error-box" (a click on 开始 and a second
// error while it is up) and "error-without-descriptors" (every descriptor
// taken before the error); and "watch", where the player plays from outside,
// through the X server, and the probe only says what the display shows.
// The game's waits run on a fast clock; with "real-waits" the waits from the
// phase's own on are the program's real ones ("digits", "first-pause" and
// "second-pause").
// The player types and presses Esc through the window system, to the window
// that has the keyboard focus, as real keys arrive. "close-box" is the window
// manager's close request (WM_DELETE_WINDOW), so it needs the xcb platform.
//
// It prints what it saw, one fact a line: "box: <title>|<icon>|<text>" and
// "box owner: <window>|none" for every message box (which it then dismisses;
// line breaks written as \n), "released: yes|no" at a normal end. In
// "watch": "start button: <x> <y>" (its centre on the screen) once MainWindow
// has the focus, then "display: <text> after <n> clicks" whenever the display
// changes, n counting the clicks on 开始 so far.

#include "game/GameState.h"
#include "game/ProgramLife.h"
#include "platform/services/ClockStandIn.h"
#include "platform/services/EventLoops.h"
#include "platform/services/Services.h"
#include "platform/startup/Platform.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#ifdef MNEVOLA_X11
#include "platform/x11/Xcb.h"
#endif

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Action = std::function<void()>;
using Moment = std::function<bool()>;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

[[noreturn]] void giveUp(const std::string& why) {
    say("probe failed: " + why);
    std::_Exit(3);
}

QWidget* shownWindow(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

bool mainWindowExists() {
    return platform::windowExists(WindowName::MainWindow);
}

template <class Widget> Widget* mainControl(const char* name) {
    QWidget* main = shownWindow("MainWindow");
    return main ? main->findChild<Widget*>(QString::fromUtf8(name)) : nullptr;
}

// Dispatches events, nested, until `done` or `atMost` milliseconds; at once
// out when the program ends.
void dispatchUntil(const Moment& done, int atMost) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    poll.start(5);
    QTimer::singleShot(atMost, &loop, &QEventLoop::quit);
    platform::runNestedLoop(loop);
}

void dispatchFor(int milliseconds) {
    dispatchUntil([] { return false; }, milliseconds);
}

// What the player does when a wait of the game begins, step by step: each
// step waits for its moment, acts once, and hands over to the next.
struct WaitStep {
    Moment moment;
    Action action;
};

std::deque<WaitStep>& waitSteps() {
    static std::deque<WaitStep> steps;
    return steps;
}

void duringWait(Moment moment, Action action) {
    waitSteps().push_back({std::move(moment), std::move(action)});
}

// Takes the next step if its moment has come.
void stepIfDue() {
    std::deque<WaitStep>& steps = waitSteps();
    if (!steps.empty() && steps.front().moment()) {
        const Action action = std::move(steps.front().action);
        steps.pop_front();
        action();
    }
}

bool& realWaits() {
    static bool real = false;
    return real;
}

// A real wait runs no stand-in: its steps are looked for by a timer, which
// fires inside the wait like any event.
void watchRealWaits() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, stepIfDue);
    poll->start(2);
}

// With "real-waits", the waits from here on are the program's own.
void realWaitsFromHere() {
    if (realWaits()) {
        platform::setClockStandIn({});
    }
}

int& waitsUnderWay() {
    static int count = 0;
    return count;
}

// Waits last a twentieth of their time, still dispatching events.
void useFastClock() {
    platform::setClockStandIn({.wait = [](int milliseconds) {
        ++waitsUnderWay();
        stepIfDue();
        dispatchFor(milliseconds / 20);
        --waitsUnderWay();
    }});
}

QString displayText() {
    auto* label = mainControl<QLabel>("标签1");
    return label ? label->text() : QString();
}

Moment digitOnShow(int position) {
    return
        [position] { return gameState.displayPosition == position && displayText().size() == 1; };
}

Moment displayShows(const char* text) {
    return [text] { return displayText() == QString::fromUtf8(text); };
}

// One action once the next message box is up, before it is dismissed.
Action& boxAction() {
    static Action action;
    return action;
}

void reportBox(QMessageBox* box) {
    say("box: " + box->windowTitle().toStdString() + "|" + std::to_string(box->icon()) + "|" +
        box->text().replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString());
    const QWidget* owner = box->parentWidget();
    say("box owner: " + (owner ? owner->objectName().toStdString() : std::string("none")));
}

// Reports and dismisses every message box, and closes the instructions.
void watchScreen() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible() && !box->property("reported").toBool()) {
                box->setProperty("reported", true);
                reportBox(box);
                const QPointer<QMessageBox> shown(box);
                QTimer::singleShot(20, box, [shown] {
                    if (Action action = std::exchange(boxAction(), nullptr)) {
                        // The box takes the focus, as the player sees it.
                        dispatchUntil(
                            [shown] {
                                return !shown ||
                                       QGuiApplication::focusWindow() == shown->windowHandle();
                            },
                            5000);
                        action();
                    }
                    if (shown && shown->isVisible()) {
                        shown->button(QMessageBox::Ok)->click();
                    }
                });
            }
        }
        if (QWidget* instructions = shownWindow("InstructionsWindow")) {
            instructions->close();
        }
    });
    poll->start(5);
}

// The player comes to MainWindow: clicks it so that it has the focus.
void focusMainWindow() {
    QWidget* main = shownWindow("MainWindow");
    if (!main) {
        giveUp("MainWindow is not shown");
    }
    main->activateWindow();
    dispatchUntil([main] { return QGuiApplication::focusWindow() == main->windowHandle(); }, 5000);
    if (QGuiApplication::focusWindow() != main->windowHandle()) {
        giveUp("MainWindow does not get the focus");
    }
}

// Once MainWindow is up and has the focus, runs the action.
void atMainWindow(Action action) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        if (shownWindow("MainWindow") && !shownWindow("InstructionsWindow")) {
            poll->stop();
            focusMainWindow();
            action();
        }
    });
    poll->start(5);
}

QWindow* focusWindow() {
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus) {
        giveUp("no window has the focus");
    }
    return focus;
}

void pressEsc() {
    QTest::keyClick(focusWindow(), Qt::Key_Escape);
}

void typeDigit(int digit) {
    QTest::keyClick(focusWindow(), static_cast<char>('0' + digit));
}

void clickStart() {
    auto* button = mainControl<QPushButton>("按钮1");
    QWidget* main = shownWindow("MainWindow");
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(main, button->rect().center()));
}

// A click on MainWindow's close box, as the window manager passes it on:
// WM_DELETE_WINDOW. Events are then dispatched until the window is gone,
// or a while, as the wait that the click came in would.
void clickCloseBox() {
#ifdef MNEVOLA_X11
    xcb_connection_t* connection = platform::xcbConnection();
    if (!connection) {
        giveUp("the close box needs the xcb platform");
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(shownWindow("MainWindow")->winId());
    message.type = platform::internAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = platform::internAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // No event mask: the server hands it to the window's own client.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    dispatchUntil([] { return !mainWindowExists(); }, 1000);
#else
    giveUp("the close box needs a build with X11's development files");
#endif
}

// Answers the question and recalls every digit, right; returns once the
// next round's question is up. The pauses after it are the first waits that
// may be real.
void playRound() {
    clickStart();
    typeDigit(gameState.answer);
    for (int position = gameState.digitCount; position > 1; --position) {
        typeDigit(sequenceAt(position));
    }
    realWaitsFromHere();
    typeDigit(sequenceAt(1));
}

void sayWhetherMainWindowIsOpen(const char* when) {
    say(std::string("MainWindow ") + when + ": " + (mainWindowExists() ? "open" : "gone"));
}

// A wrong entry brings the score box; `close` runs while it is open. Once it
// is gone the player comes back to MainWindow and closes it with Esc.
void closeWhileScoreBoxOpen(const Action& close) {
    clickStart();
    boxAction() = [close] {
        close();
        sayWhetherMainWindowIsOpen("after a close with the score box open");
    };
    typeDigit((gameState.answer + 1) % 10);
    sayWhetherMainWindowIsOpen("after the score box");
    focusMainWindow();
    pressEsc();
}

// The error box, while it is up.
QMessageBox* errorBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->windowTitle() == QStringLiteral("错误")) {
            return box;
        }
    }
    return nullptr;
}

// Behind the error box the player clicks 开始, which must start no round,
// and a second error comes, which must open no second box; then the box's OK.
void clickAndFailBehindErrorBox() {
    clickStart();
    say("display behind the error box: " + displayText().toStdString());
    QTimer::singleShot(0, [] { platform::runtimeError(0, "第二个错误"); });
    QTimer::singleShot(300, [] {
        if (QMessageBox* box = errorBox()) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    dispatchFor(3000);
}

// Opens descriptors until none is left; returns them.
std::vector<int> takeEveryDescriptor() {
    std::vector<int> taken;
    for (int descriptor; (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        taken.push_back(descriptor);
    }
    return taken;
}

// Whether the X server shows the box as the box draws itself, pixel for pixel.
void sayWhetherErrorBoxIsDrawn() {
    QMessageBox* box = errorBox();
    const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage onScreen =
        box->screen()->grabWindow(box->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    say(std::string("error box drawn: ") + (drawn == onScreen ? "yes" : "no"));
}

// Says the display's text whenever it changes, with the clicks on 开始 so
// far, counted as each comes in (its round may run long before it returns).
void reportDisplayChanges() {
    static int clicks = 0;
    static QString shown;
    QObject::connect(mainControl<QPushButton>("按钮1"), &QPushButton::released, [] { ++clicks; });
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        if (const QString text = displayText(); text != shown) {
            shown = text;
            say("display: " + text.toStdString() + " after " + std::to_string(clicks) + " clicks");
        }
    });
    poll->start(5);
}

void reportStartButton() {
    auto* button = mainControl<QPushButton>("按钮1");
    const QPoint centre = button->mapToGlobal(button->rect().center());
    say("start button: " + std::to_string(centre.x()) + " " + std::to_string(centre.y()));
}

// The phases of the game as a player reaches them; `close` is how the player
// then closes MainWindow.
const std::map<std::string, std::function<void(Action)>> kPhases = {
    {"rest", [](Action close) { atMainWindow(close); }},
    {"digits",
     [](Action close) {
         duringWait(digitOnShow(2), close);
         atMainWindow([] {
             realWaitsFromHere();
             clickStart();
         });
     }},
    {"question",
     [](Action close) {
         atMainWindow([close] {
             clickStart();
             close();
         });
     }},
    {"recall",
     [](Action close) {
         atMainWindow([close] {
             clickStart();
             typeDigit(gameState.answer);
             typeDigit(sequenceAt(gameState.digitCount));
             close();
         });
     }},
    {"first-pause",
     [](Action close) {
         duringWait(displayShows("本轮挑战成功"), close);
         atMainWindow(playRound);
     }},
    {"second-pause",
     [](Action close) {
         duringWait(displayShows("开始下一轮"), close);
         atMainWindow(playRound);
     }},
    {"nested-start",
     [](Action close) {
         duringWait(digitOnShow(2), clickStart);
         duringWait(digitOnShow(3), close);
         atMainWindow(clickStart);
     }},
    {"start-in-pause",
     [](Action close) {
         duringWait(displayShows("本轮挑战成功"), clickStart);
         duringWait(digitOnShow(2), close);
         atMainWindow(playRound);
     }},
    {"score-box", [](Action close) { atMainWindow([close] { closeWhileScoreBoxOpen(close); }); }},
};

const std::map<std::string, Action> kWaysToClose = {
    {"esc", pressEsc},
    {"close-box", clickCloseBox},
};

const std::map<std::string, Action> kScenarios = {
    {"whole-game",
     [] {
         atMainWindow([] {
             playRound();
             // The next round: the question right, then a wrong digit.
             typeDigit(gameState.answer);
             typeDigit((sequenceAt(gameState.digitCount) + 1) % 10);
             focusMainWindow();
             pressEsc();
         });
     }},
    {"watch",
     [] {
         platform::setClockStandIn({});
         atMainWindow([] {
             reportDisplayChanges();
             reportStartButton();
         });
     }},
    {"behind-error-box",
     [] {
         atMainWindow([] {
             boxAction() = clickAndFailBehindErrorBox;
             sequenceAt(41);
         });
     }},
    {"error-without-descriptors",
     [] {
         atMainWindow([] {
             static std::vector<int> taken = takeEveryDescriptor();
             boxAction() = [] {
                 // Drawn, or not, while no descriptor is free.
                 dispatchFor(300);
                 for (const int descriptor : taken) {
                     close(descriptor);
                 }
                 sayWhetherErrorBoxIsDrawn();
             };
             sequenceAt(41);
         });
     }},
    {"index-above", [] { atMainWindow([] { sequenceAt(41); }); }},
    {"index-below", [] { atMainWindow([] { setSequenceAt(0, 1); }); }},
    {"allocation", [] { atMainWindow([] { platform::allocateBlock(std::size_t{1} << 62); }); }},
    {"text-after-close",
     [] {
         atMainWindow([] {
             shownWindow("MainWindow")->close();
             platform::setControlText(MainWindow::display, "x");
         });
     }},
    {"font-after-close",
     [] {
         atMainWindow([] {
             shownWindow("MainWindow")->close();
             platform::setLabelFontSize(MainWindow::display, 48);
         });
     }},
    {"focus-after-close",
     [] {
         atMainWindow([] {
             shownWindow("MainWindow")->close();
             platform::setFocusTo(MainWindow::answerBox);
         });
     }},
};

// The scenario's script, or nothing when there is no such scenario.
Action script(const std::string& scenario) {
    if (const auto found = kScenarios.find(scenario); found != kScenarios.end()) {
        return found->second;
    }
    const std::size_t colon = scenario.find(':');
    if (colon == std::string::npos) {
        return nullptr;
    }
    const auto way = kWaysToClose.find(scenario.substr(0, colon));
    const auto phase = kPhases.find(scenario.substr(colon + 1));
    if (way == kWaysToClose.end() || phase == kPhases.end()) {
        return nullptr;
    }
    // Says where the game stood, so that a test can tell the phase was reached.
    const Action close = [close = way->second] {
        say("closing: display " + displayText().toStdString() + ", waits under way " +
            std::to_string(waitsUnderWay()));
        close();
    };
    return [close, reach = phase->second] { reach(close); };
}

// The player outside may take a minute; the scripted one takes seconds.
void failWhenExpired(const std::string& scenario) {
    const int milliseconds = scenario == "watch" ? 120000 : 20000;
    QTimer::singleShot(milliseconds, [scenario] { giveUp("timeout in " + scenario); });
}

// Registered before the program's own: dropped, unrun, by an error stop.
void reportExitCallbacks() {
    say("exit callbacks ran");
}

} // namespace

int main(int argc, char** argv) {
    realWaits() = argc == 3 && std::string(argv[2]) == "real-waits";
    static Action scenarioScript = argc == 2 || realWaits() ? script(argv[1]) : nullptr;
    if (!scenarioScript) {
        std::fprintf(stderr, "usage: mnevola_probe <scenario> [real-waits]\n");
        return 2;
    }
    static const std::string scenario = argv[1];
    const int exitCode = platform::runPlatform(argv[0], [] {
        watchScreen();
        failWhenExpired(scenario);
        useFastClock();
        if (realWaits()) {
            watchRealWaits();
        }
        scenarioScript();
        platform::registerExitCallback(reportExitCallbacks);
        programMain();
        say("cwd: " + QDir::currentPath().toStdString());
    });
    say(std::string("released: ") + (gameState.sequence ? "no" : "yes"));
    return exitCode;
}
