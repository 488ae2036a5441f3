// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another X client destroys a window of the running game (XDestroyWindow, as
// a broken window manager or `xdotool windowclose` does), and the game takes
// it for that window closed: the rules window gone, MainWindow comes up with
// 开始 focused; the score box gone, play goes on as after its OK: 开始 starts
// a round; MainWindow gone, at rest or during the digits, the game ends with
// code 0.
// Nothing is printed of the gone window (the toolkit's "XCB error" lines).
//
// The real game on an X server of the test's own; the destroying client is
// the test itself.

#include "support/GameProcess.h"
#include "support/VirtualDisplay.h"
#include "support/XClient.h"
#include "support/Xdotool.h"

#include <QDeadlineTimer>
#include <QTest>

namespace {

const QString kRules = QStringLiteral("说明");
const QString kMain = QStringLiteral("Mnevola");
const QString kScoreBox = QStringLiteral("本次成绩");

// MainWindow's display label and the middle of 开始, in the window's own
// pixels on a 96-dpi screen.
constexpr QRect kDisplay(64, 40, 480, 176);
constexpr QPoint kStartButton(160, 272);

} // namespace

class WindowDestroyedTest : public QObject {
    Q_OBJECT

    // Brings the game from its start to the phase: the rules window up; at
    // rest or during the digits in MainWindow; the score box up.
    void reach(const QString& phase, const QString& display) {
        QVERIFY(xdotool::waitForWindow(display, kRules, 20000));
        if (phase == QLatin1String("rules")) {
            return;
        }
        QVERIFY(xdotool::pressKey(display, QStringLiteral("Escape")));
        QVERIFY(xdotool::waitForWindow(display, kMain, 10000));
        if (phase == QLatin1String("rest")) {
            return;
        }
        QVERIFY(xdotool::pressKey(display, QStringLiteral("space")));
        if (phase == QLatin1String("digits")) {
            QTest::qWait(1500);
            return;
        }
        // The same digit typed until an entry is wrong: the answer of the
        // question, or a digit recalled.
        QTest::qWait(6000);
        const QDeadlineTimer deadline(20000);
        while (xdotool::windowId(display, kScoreBox) == 0 && !deadline.hasExpired()) {
            QVERIFY(xdotool::pressKey(display, QStringLiteral("5")));
            QTest::qWait(300);
        }
    }

    // Space, or a click, on 开始 starts a round: the display changes at once.
    static bool startsARound(const QString& how, XClient& client, const QString& display) {
        const quint32 main = xdotool::windowId(display, kMain);
        const QImage before = client.grab(main, kDisplay);
        const bool done = how == QLatin1String("Space")
                              ? xdotool::pressKey(display, QStringLiteral("space"))
                              : xdotool::clickAt(display, main, kStartButton);
        if (before.isNull() || !done) {
            return false;
        }
        const QDeadlineTimer deadline(3000);
        while (!deadline.hasExpired()) {
            if (client.grab(main, kDisplay) != before) {
                return true;
            }
            QTest::qWait(50);
        }
        return false;
    }

  private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariable("MNEVOLA_GAME").isEmpty()); }

    void destroyedWindowIsClosed_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("destroyed");
        // How 开始 starts the next round: the rules window closed, it has the
        // focus; the score box closed, the focus is where the wrong entry
        // left it (on 开始, or in the answer box after a recalled digit).
        QTest::addColumn<QString>("start");
        QTest::newRow("the rules window") << "rules" << kRules << "Space";
        QTest::newRow("the score box") << "score box" << kScoreBox << "a click";
        QTest::newRow("MainWindow at rest") << "rest" << kMain << "";
        QTest::newRow("MainWindow during the digits") << "digits" << kMain << "";
    }
    void destroyedWindowIsClosed() {
        QFETCH(QString, phase);
        QFETCH(QString, destroyed);
        QFETCH(QString, start);
        VirtualDisplay display;
        SKIP_WITHOUT_X_SERVER(display);
        XClient client(display.name());
        QVERIFY(client.connected());
        QProcess game;
        startGame(game, display.name());
        reach(phase, display.name());
        const quint32 window = xdotool::windowId(display.name(), destroyed);
        if (QTest::currentTestFailed() || window == 0) {
            gameEnds(game, 0);
            QFAIL(qPrintable(QStringLiteral("no ") + destroyed + QStringLiteral(" window")));
        }

        QVERIFY(client.destroy(window));
        if (destroyed != kMain) {
            // MainWindow is up, with 开始 focused.
            QVERIFY2(xdotool::waitForWindow(display.name(), kMain, 5000),
                     "no MainWindow after the rules window");
            QVERIFY2(startsARound(start, client, display.name()),
                     qPrintable(start + QStringLiteral(" on 开始 starts no round")));
            QVERIFY(xdotool::pressKey(display.name(), QStringLiteral("Escape")));
        }
        const bool ended = gameEnds(game, 5000);
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        QVERIFY2(ended, "the game runs on");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        QVERIFY2(!said.contains(QStringLiteral("XCB error")), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(WindowDestroyedTest)
#include "WindowDestroyedTest.moc"
