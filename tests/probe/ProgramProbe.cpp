// The whole program in a process of its own, with a scripted player, for what
// only a process shows: its exit code, its exit callbacks, its error box.
//
//   mnevola_probe <scenario>
//
// It prints what it saw, one fact a line: "box: <title>|<icon>|<text>" for
// every message box (which it then dismisses; line breaks written as \n),
// "released: yes|no" at a normal end.

#include "game/GameState.h"
#include "game/ProgramLife.h"
#include "platform/EventLoops.h"
#include "platform/Platform.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// Runs the whole game in this process through platform::runPlatform while a scenario, chosen by
// the single argument, plays it by script. Before programMain starts, setUp does three things: it
// installs a 5 ms watcher that reports and dismisses message boxes, it arms a 20 s watchdog, and
// it runs the scenario's lambda. Most scenarios then poll for the shown MainWindow, find its
// controls by object name, and drive them with clicks or with key events sent synchronously. Each
// fact goes to stdout as one flushed line, ending with whether gameState.sequence was released.
QWidget* shownWindow(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// Flushed at once because a reading process sees stdout as a pipe, which is fully buffered, and
// because std::_Exit in the watchdog flushes nothing.
void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Reports and dismisses every message box, and closes the instructions.
void watchScreen() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            // The property marks a box already reported, so later 5 ms ticks skip it until the
            // delayed click closes it.
            if (box && box->isVisible() && !box->property("reported").toBool()) {
                box->setProperty("reported", true);
                say("box: " + box->windowTitle().toStdString() + "|" + std::to_string(box->icon()) +
                    "|" +
                    box->text().replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString());
                // Owned by the box as context object, so the click is dropped if the box is
                // destroyed first.
                QTimer::singleShot(10, box, [box] { box->button(QMessageBox::Ok)->click(); });
            }
        }
        if (QWidget* instructions = shownWindow("InstructionsWindow")) {
            instructions->close();
        }
    });
    poll->start(5);
}

// Waits run at a twentieth of their time, still dispatching events.
void useFastClock() {
    platform::setClockStandIn([](int milliseconds) {
        QEventLoop loop;
        // A 1000 ms wait becomes 50 ms; integer division turns any wait under 20 ms into a
        // zero-length timer, one pass of the loop.
        QTimer::singleShot(milliseconds / 20, &loop, &QEventLoop::quit);
        platform::runNestedLoop(loop);
    });
}

QWidget* mainControl(const char* name) {
    QWidget* main = shownWindow("MainWindow");
    return main ? main->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

void pressKey(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// After `delay` ms of the program's life, once MainWindow is up, runs action.
void atMainWindow(int delay, std::function<void()> action) {
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, delay, action] {
        // Restarting on every tick without the window makes `delay` count from the last tick
        // before MainWindow showed, so a window that closes and reopens starts the count again.
        if (!shownWindow("MainWindow")) {
            clock->start();
            return;
        }
        if (clock->elapsed() >= delay) {
            poll->stop();
            action();
        }
    });
    clock->start();
    poll->start(5);
}

void clickStart() {
    static_cast<QPushButton*>(mainControl("按钮1"))->click();
}

void closeMain() {
    pressKey(shownWindow("MainWindow"), Qt::Key_Escape);
}

void typeDigit(int digit) {
    const QString text = QString::number(digit);
    pressKey(mainControl("编辑框1"), Qt::Key_0 + digit, text);
}

// Plays a whole round right, then `then` once "本轮挑战成功" is up.
void playRoundThen(std::function<void()> then) {
    clickStart();
    // Keys go in the order answer, then positions digitCount down to 2, then position 1; e.g.
    // digitCount 3 types answer, sequenceAt(3), sequenceAt(2), sequenceAt(1).
    typeDigit(gameState.answer);
    for (int position = gameState.digitCount; position > 1; --position) {
        typeDigit(sequenceAt(position));
    }
    // Queued before the last digit because sendEvent handles that key synchronously: if its
    // handling waits in a nested event loop, `then` runs inside that wait.
    QTimer::singleShot(0, [then] { then(); });
    typeDigit(sequenceAt(1));
}

void failWhenExpired(const char* what) {
    QTimer::singleShot(20000, [what] {
        say(std::string("timeout: ") + what);
        // _Exit skips every registered exit callback, so a timed-out run never prints "exit
        // callbacks ran".
        std::_Exit(3);
    });
}

const std::map<std::string, std::function<void()>> kScenarios = {
    {"close", [] { atMainWindow(50, closeMain); }},
    {"close-button", [] { atMainWindow(50, [] { shownWindow("MainWindow")->close(); }); }},
    {"close-during-digits",
     [] {
         atMainWindow(50, [] {
             QTimer::singleShot(1500, closeMain);
             clickStart();
         });
     }},
    {"close-during-nested-start",
     [] {
         // Start is clicked at 0 and again at 1200 ms, the second inside the first round's wait,
         // and Esc comes at 2500 ms.
         atMainWindow(50, [] {
             QTimer::singleShot(1200, clickStart);
             QTimer::singleShot(2500, closeMain);
             clickStart();
         });
     }},
    {"close-during-pause",
     [] {
         useFastClock();
         atMainWindow(50, [] { playRoundThen([] { QTimer::singleShot(20, closeMain); }); });
     }},
    {"close-during-second-pause",
     [] {
         useFastClock();
         // With the fast clock, 130 ms here stands for 2600 ms of the game's own waits, against
         // 400 ms for the 20 ms in close-during-pause.
         atMainWindow(50, [] { playRoundThen([] { QTimer::singleShot(130, closeMain); }); });
     }},
    {"index-above", [] { atMainWindow(50, [] { sequenceAt(41); }); }},
    {"index-below", [] { atMainWindow(50, [] { setSequenceAt(0, 1); }); }},
    {"allocation", [] { atMainWindow(50, [] { platform::allocateBlock(std::size_t{1} << 62); }); }},
    {"text-after-close",
     [] {
         atMainWindow(50, [] {
             shownWindow("MainWindow")->close();
             platform::setControlText(MainWindow::标签1, "x");
         });
     }},
    {"font-after-close",
     [] {
         atMainWindow(50, [] {
             shownWindow("MainWindow")->close();
             platform::setLabelFontSize(MainWindow::标签1, 48);
         });
     }},
    {"focus-after-close",
     [] {
         atMainWindow(50, [] {
             shownWindow("MainWindow")->close();
             platform::setFocusTo(MainWindow::编辑框1);
         });
     }},
};

// Registered before the program's own: dropped, unrun, by an error stop.
void reportExitCallbacks() {
    say("exit callbacks ran");
}

} // namespace

int main(int argc, char** argv) {
    // std::map::contains needs C++20.
    if (argc != 2 || !kScenarios.contains(argv[1])) {
        std::fprintf(stderr, "usage: mnevola_probe <scenario>\n");
        return 2;
    }
    const std::string scenario = argv[1];
    // Static because the lambda given to runPlatform captures nothing and must still reach the
    // scenario.
    static std::function<void()> setUp;
    setUp = [scenario] {
        watchScreen();
        failWhenExpired(scenario.c_str());
        kScenarios.at(scenario)();
    };
    const int exitCode = platform::runPlatform(argv[0], [] {
        setUp();
        // Registered after setUp and before programMain, so this callback comes before any the
        // program registers.
        platform::registerExitCallback(reportExitCallbacks);
        const int result = programMain();
        say("cwd: " + QDir::currentPath().toStdString());
        return result;
    });
    // Read after runPlatform has returned; a null sequence prints "released: yes".
    say(std::string("released: ") + (gameState.sequence ? "no" : "yes"));
    return exitCode;
}
