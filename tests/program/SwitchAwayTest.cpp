// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player who switches to another program during the digits and comes back
// finds no control of MainWindow focused, as before switching: a stray Space
// on the way back starts no round afresh, and the same digits run on. (Left
// to itself, the toolkit hands the focus of a window that comes back with
// none to its first control, 开始.)
//
// The digits of a round that follows a completed one, where disabling the
// answer box left no control focused. The program runs in a child on an X
// server of the test's own with no window manager, and the other program is
// a second X client that takes the keyboard focus to a window of its own and
// gives it back, as a window manager does when the player clicks; the Space
// comes through the X server. The game's waits run on a fast clock.

#include "support/ChildRun.h"
#include "support/FakeClock.h"
#include "support/GameFixture.h"
#include "support/ProgramOnScreen.h"
#include "support/VirtualDisplay.h"
#include "support/XClient.h"
#include "support/Xdotool.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>
#include <memory>

namespace {

bool dispatchUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QTest::qWait(20);
    }
    return done();
}

} // namespace

// In the child: the program on the X server.
class SwitchAwayChild : public QObject {
    Q_OBJECT

  private slots:
    void strayKeyAfterComingBack() {
        const ProgramOnScreen program([](ui::Label&) {});
        FakeClock clock;
        const QString display = qEnvironmentVariable("DISPLAY");
        XClient otherProgram(display);
        QVERIFY(otherProgram.connected());
        QWidget* main = ProgramOnScreen::mainWindow();
        const auto mainId = quint32(main->winId());
        QVERIFY(otherProgram.focus(mainId));
        QVERIFY(dispatchUntil([main] { return QApplication::activeWindow() == main; }));

        bool away = false;
        bool back = false;
        QWidget* focusBack = main;
        std::vector<int> digitsBefore;
        const int secondDigitOfNextRound = 6 + 2 + 2;
        clock.duringWait(secondDigitOfNextRound, [&] {
            digitsBefore = GameFixture::roundDigits();
            away = otherProgram.focusOwnWindow() &&
                   dispatchUntil([] { return QApplication::activeWindow() == nullptr; });
            back = otherProgram.focus(mainId) &&
                   dispatchUntil([main] { return QApplication::activeWindow() == main; });
            focusBack = QApplication::focusWidget();
            xdotool::pressKey(display, QStringLiteral("space"));
            QTest::qWait(300);
        });
        GameFixture::clickStart();
        GameFixture::answerAndRecall(6);

        QVERIFY2(away, "the other program did not take the focus");
        QVERIFY2(back, "MainWindow did not take the focus back");
        // The round went on: its digits, then its question.
        QStringList shown;
        for (const ObservedWait& wait : clock.waits()) {
            shown << wait.label;
        }
        QStringList digits;
        for (int digit : digitsBefore) {
            digits << QString::number(digit);
        }
        QCOMPARE(shown.mid(6 + 2), digits);
        QCOMPARE(GameFixture::roundDigits(), digitsBefore);
        QCOMPARE(QApplication::focusWidget(), GameFixture::answerBox());
        // Back from the other program, the keys went to the window itself.
        QCOMPARE(focusBack, main);
    }
};

// In the test: the child on an X server of its own.
class SwitchAwayTest : public QObject {
    Q_OBJECT

  private slots:
    void strayKeyAfterComingBack() {
        const VirtualDisplay display;
        SKIP_WITHOUT_X_SERVER(display);
        QVERIFY(childPasses(display.name(), QProcessEnvironment()));
    }
};

int main(int argc, char** argv) {
    return childOrParentMain<SwitchAwayChild, SwitchAwayTest>(argc, argv);
}

#include "SwitchAwayTest.moc"
