// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus goes when the focused answer box is disabled: to
// no control, so keys reach MainWindow itself, where a stray key does nothing
// and only Esc acts; never on to the start button, where a stray Space would
// start the round afresh.
// Back from the score box the focus is on the start button, as it always was.
// Keys arrive through the window system, at the window that has the focus.

#include "game/GameState.h"
#include "support/FakeClock.h"
#include "support/GameFixture.h"
#include "support/MessageBoxWatcher.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

QWindow* mainWindowHandle() {
    return GameFixture::mainWindow()->windowHandle();
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<FakeClock> clock;

  private slots:
    void init() {
        game = std::make_unique<GameFixture>();
        clock = std::make_unique<FakeClock>();
    }
    void cleanup() {
        clock.reset();
        game.reset();
    }

    void strayKeyDuringTheDigits_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Space") << int(Qt::Key_Space) << " ";
        QTest::newRow("a digit") << int(Qt::Key_7) << "7";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-";
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
    }
    // The round that follows a completed one starts with the box focused
    // from the recall: disabling it leaves no control focused, and a stray
    // key during the digits changes nothing. The same seven digits run on,
    // then the question and the focused box.
    void strayKeyDuringTheDigits() {
        QFETCH(int, key);
        QFETCH(QString, text);
        const int secondDigitOfNextRound = 6 + 2 + 2;
        QWidget* focusDuringDigits = nullptr;
        std::vector<int> digitsBefore;
        clock->duringWait(secondDigitOfNextRound, [&] {
            focusDuringDigits = QApplication::focusWidget();
            digitsBefore = GameFixture::roundDigits();
            QTest::sendKeyEvent(QTest::Click, mainWindowHandle(), Qt::Key(key), text,
                                Qt::NoModifier);
        });
        GameFixture::clickStart();
        GameFixture::answerAndRecall(6);
        QStringList shown;
        for (const ObservedWait& wait : clock->waits()) {
            shown << wait.label;
        }
        QCOMPARE(shown.mid(6 + 2), digitTexts(digitsBefore));
        QCOMPARE(GameFixture::roundDigits(), digitsBefore);
        QCOMPARE(gameState.awaitingArithmetic, 1);
        QVERIFY(GameFixture::answerBox()->text().isEmpty());
        QCOMPARE(focusDuringDigits, nullptr);
        QCOMPARE(QApplication::focusWidget(), GameFixture::answerBox());
    }

    void tabDuringTheDigits_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab);
    }
    // With no control focused Tab and Shift+Tab still reach the controls:
    // the start button, the only one taking the focus during the digits.
    void tabDuringTheDigits() {
        QFETCH(int, key);
        QWidget* focusBeforeTab = nullptr;
        QWidget* focusAfterTab = nullptr;
        clock->duringWait(6 + 2 + 2, [&] {
            focusBeforeTab = QApplication::focusWidget();
            QTest::keyClick(mainWindowHandle(), Qt::Key(key));
            focusAfterTab = QApplication::focusWidget();
        });
        GameFixture::clickStart();
        GameFixture::answerAndRecall(6);
        QCOMPARE(focusBeforeTab, nullptr);
        QCOMPARE(focusAfterTab, GameFixture::startButton());
    }

    // A wrong answer to the question disables the focused box, and the score
    // box takes the focus from MainWindow. Back from it, the player is on the
    // start button as before: Space there starts the next game.
    void backFromTheScoreBox() {
        MessageBoxWatcher boxes;
        GameFixture::clickStart();
        GameFixture::type(QString::number((gameState.answer + 1) % 10));
        QCOMPARE(int(boxes.boxes().size()), 1);
        QCOMPARE(GameFixture::mainWindow()->focusWidget(), GameFixture::startButton());
        const std::size_t waitsBefore = clock->waits().size();
        QTest::keyClick(mainWindowHandle(), Qt::Key_Space);
        QCOMPARE(clock->waits().size(), waitsBefore + 6);
    }
};

QTEST_MAIN(FocusTest)
#include "FocusTest.moc"
