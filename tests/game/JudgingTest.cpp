// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging every entry with a fast clock: the question, the digits in reverse,
// the next round, and the score box after a wrong entry.

#include "game/GameState.h"
#include "game/RoundStart.h"
#include "support/FakeClock.h"
#include "support/GameFixture.h"
#include "support/MessageBoxWatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

namespace {

QString digitAt(int position) {
    return QString::number(sequenceAt(position));
}

QString wrongDigitAt(int position) {
    return QString::number((sequenceAt(position) + 1) % 10);
}

QString wrongAnswer() {
    return QString::number((gameState.answer + 1) % 10);
}

} // namespace

class JudgingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<MessageBoxWatcher> boxes;

  private slots:
    void init() {
        game = std::make_unique<GameFixture>();
        clock = std::make_unique<FakeClock>();
        boxes = std::make_unique<MessageBoxWatcher>();
    }
    void cleanup() {
        boxes.reset();
        clock.reset();
        game.reset();
    }

    // A right answer, six right digits with their progress texts, the two
    // messages, and the round of seven digits.
    void wholeRoundIntoTheNext() {
        GameFixture::clickStart();
        GameFixture::type(QString::number(gameState.answer));
        QCOMPARE(GameFixture::display()->text(), QStringLiteral("倒序输入数字"));
        QCOMPARE(gameState.awaitingArithmetic, 0);
        QVERIFY(GameFixture::answerBox()->text().isEmpty());
        for (int position = 6; position >= 2; --position) {
            GameFixture::type(digitAt(position));
            QCOMPARE(GameFixture::display()->text(),
                     QStringLiteral("第%1个数字正确").arg(position));
            QVERIFY(GameFixture::answerBox()->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), GameFixture::answerBox());
        }
        const std::size_t before = clock->waits().size();
        GameFixture::type(digitAt(1));
        const std::vector<ObservedWait>& waits = clock->waits();
        QCOMPARE(waits.size(), before + 2 + 7);
        QCOMPARE(waits[before].label, QStringLiteral("本轮挑战成功"));
        QCOMPARE(waits[before].milliseconds, 2000);
        QVERIFY(waits[before].boxEnabled);
        QCOMPARE(waits[before + 1].label, QStringLiteral("开始下一轮"));
        QCOMPARE(waits[before + 1].milliseconds, 2000);
        QCOMPARE(gameState.digitCount, 7);
        QCOMPARE(waits[before + 2].milliseconds, 1000);
        QCOMPARE(GameFixture::display()->text(),
                 QString::fromStdString(questionText(gameState.answer, gameState.offset)));
        QVERIFY(boxes->boxes().empty());
    }

    // A wrong answer to the question: "错误", the box disabled, the score.
    void wrongArithmeticAnswer() {
        GameFixture::clickStart();
        GameFixture::type(wrongAnswer());
        QCOMPARE(GameFixture::display()->text(), QStringLiteral("错误"));
        QVERIFY(!GameFixture::answerBox()->isEnabled());
        QCOMPARE(gameState.awaitingArithmetic, 0);
        QCOMPARE(int(boxes->boxes().size()), 1);
        const SeenBox& box = boxes->boxes().front();
        QCOMPARE(box.title, QStringLiteral("本次成绩"));
        QCOMPARE(box.text, QStringLiteral("0分！！！\n认真答题啊！！"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, 1);
        QVERIFY(box.applicationModal);
    }

    // The next game keeps the length reached, and its score counts it.
    void newGameKeepsTheLength() {
        GameFixture::clickStart();
        GameFixture::answerAndRecall(6);
        QCOMPARE(gameState.digitCount, 7);
        GameFixture::type(wrongAnswer());
        GameFixture::clickStart();
        QCOMPARE(gameState.digitCount, 7);
        QCOMPARE(int(GameFixture::roundDigits().size()), 7);
        GameFixture::type(wrongAnswer());
        QCOMPARE(int(boxes->boxes().size()), 2);
        QCOMPARE(boxes->boxes().back().text, QStringLiteral("你的成绩是6分\n正常人类！"));
    }

    // While the score box is open it is the program's modal window.
    void scoreBoxIsModal() {
        GameFixture::clickStart();
        bool blocked = false;
        boxes->whileOpen([&](QMessageBox& box) {
            blocked = QApplication::activeModalWidget() == &box &&
                      box.windowModality() == Qt::ApplicationModal;
        });
        GameFixture::type(wrongAnswer());
        QVERIFY(blocked);
    }

    // A wrong digit reports the score and changes nothing else: the entry
    // stays, and later entries are judged at the following positions.
    void wrongRecalledDigitThenMoreEntries() {
        GameFixture::clickStart();
        GameFixture::type(QString::number(gameState.answer));
        const QString wrong = wrongDigitAt(6);
        GameFixture::type(wrong);
        QCOMPARE(int(boxes->boxes().size()), 1);
        QCOMPARE(gameState.recalledCount, 1);
        QCOMPARE(gameState.awaitingArithmetic, 0);
        QVERIFY(GameFixture::answerBox()->isEnabled());
        QCOMPARE(GameFixture::display()->text(), QStringLiteral("倒序输入数字"));
        // A wrong 0 is emptied by the focus-loss rewrite; 1 to 9 stays.
        QCOMPARE(GameFixture::answerBox()->text(), wrong == "0" ? QString() : wrong);
        GameFixture::answerBox()->clear();
        GameFixture::type(digitAt(5));
        QCOMPARE(gameState.recalledCount, 2);
        QCOMPARE(GameFixture::display()->text(), QStringLiteral("第5个数字正确"));
    }

    // Entries past the round's last digit are ignored, not judged.
    void entriesBeyondTheDigitsAreIgnored() {
        GameFixture::clickStart();
        GameFixture::type(QString::number(gameState.answer));
        for (int entry = 0; entry < 9; ++entry) {
            GameFixture::answerBox()->clear();
            GameFixture::type(wrongDigitAt(6 - std::min(entry, 5)));
        }
        QCOMPARE(gameState.recalledCount, 6);
        QCOMPARE(int(boxes->boxes().size()), 6);
    }

    // Typing during the two pauses after a completed round is ignored.
    void typingDuringThePauses() {
        GameFixture::clickStart();
        const int firstPause = 6 + 1;
        clock->duringWait(firstPause, [] { GameFixture::type(QStringLiteral("5")); });
        clock->duringWait(firstPause + 1, [] { GameFixture::type(QStringLiteral("-")); });
        GameFixture::answerAndRecall(6);
        QCOMPARE(gameState.digitCount, 7);
        QVERIFY(boxes->boxes().empty());
        QCOMPARE(clock->waits()[firstPause].label, QStringLiteral("开始下一轮"));
    }

    // A wrong "0" to the question is emptied when the box loses the focus.
    void focusLossRewriteAfterAWrongZero() {
        GameFixture::clickStart();
        gameState.answer = 5;
        GameFixture::type(QStringLiteral("0"));
        QCOMPARE(GameFixture::display()->text(), QStringLiteral("错误"));
        QVERIFY(GameFixture::answerBox()->text().isEmpty());
        QCOMPARE(int(boxes->boxes().size()), 1);
    }

    // A completed 40-digit round is followed by another of 40, and a wrong
    // entry in that one scores the 40 completed.
    void fortyDigitsAtMost() {
        gameState.digitCount = 40;
        GameFixture::clickStart();
        GameFixture::answerAndRecall(40);
        QCOMPARE(gameState.digitCount, 40);
        QCOMPARE(int(clock->waits().size()), 40 + 2 + 40);
        QVERIFY(boxes->boxes().empty());
        GameFixture::type(QString::number(gameState.answer));
        GameFixture::type(wrongDigitAt(40));
        QCOMPARE(int(boxes->boxes().size()), 1);
        QCOMPARE(boxes->boxes().back().text, QStringLiteral("你的成绩是40分\n超越人类！！！！"));
        GameFixture::clickStart();
        QCOMPARE(int(GameFixture::roundDigits().size()), 40);
        GameFixture::type(wrongAnswer());
        QCOMPARE(boxes->boxes().back().text, QStringLiteral("你的成绩是40分\n超越人类！！！！"));
    }

    // The box's integer rewrite on losing the focus is no entry of the
    // player's: each wrong keystroke or paste brings one score box, and the
    // rewritten content is never judged. The digits are set so that the
    // rewritten value would be a right digit if it were judged.
    void rewriteIsNotAnEntry_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("rewritten");
        // A wrong "5" stays in the box in the recall only; a typed "-" then
        // makes "5-".
        QTest::newRow("recall, 5 left, typed -") << false << "5-"
                                                 << ""
                                                 << "5";
        for (const bool question : {true, false}) {
            const char* phase = question ? "question" : "recall";
            QTest::addRow("%s, pasted 05", phase) << question << ""
                                                  << "05"
                                                  << "5";
            QTest::addRow("%s, pasted 3.7", phase) << question << ""
                                                   << "3.7"
                                                   << "3";
            QTest::addRow("%s, pasted 5e1", phase) << question << ""
                                                   << "5e1"
                                                   << "5";
            QTest::addRow("%s, pasted +5", phase) << question << ""
                                                  << "+5"
                                                  << "5";
        }
    }
    void rewriteIsNotAnEntry() {
        QFETCH(bool, question);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, rewritten);
        GameFixture::clickStart();
        const int value = rewritten.toInt();
        const int wrong = (value + 1) % 10;
        // Every entry the player makes is wrong; the rewrite, were it judged,
        // would be right.
        const int entries = typed.size();
        gameState.answer = wrong;
        if (question) {
            setSequenceAt(6, value);
        } else {
            for (int position = 6; position > 6 - std::max(entries, 1); --position) {
                setSequenceAt(position, wrong);
            }
            setSequenceAt(6 - std::max(entries, 1), value);
            GameFixture::type(QString::number(gameState.answer));
        }
        for (const QChar key : typed) {
            // Back from the score box, as the player clicks into the box.
            QApplication::setActiveWindow(GameFixture::mainWindow());
            GameFixture::answerBox()->setFocus();
            GameFixture::type(key);
        }
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            GameFixture::answerBox()->paste();
        }
        const int judged = std::max(entries, 1);
        QCOMPARE(int(boxes->boxes().size()), judged);
        QCOMPARE(GameFixture::answerBox()->text(), rewritten);
        QCOMPARE(gameState.awaitingArithmetic, 0);
        if (question) {
            QCOMPARE(GameFixture::display()->text(), QStringLiteral("错误"));
            QVERIFY(!GameFixture::answerBox()->isEnabled());
            QCOMPARE(gameState.recalledCount, 0);
        } else {
            QCOMPARE(GameFixture::display()->text(), QStringLiteral("倒序输入数字"));
            QCOMPARE(gameState.recalledCount, judged);
        }
    }

    // A click during either pause starts a round inside it; the interrupted
    // routine then goes on, raises the count and starts the longer round.
    void clickDuringAPause_data() {
        QTest::addColumn<int>("pause");
        QTest::newRow("first pause") << 1;
        QTest::newRow("second pause") << 2;
    }
    void clickDuringAPause() {
        QFETCH(int, pause);
        GameFixture::clickStart();
        clock->duringWait(6 + pause, [] { GameFixture::clickStart(); });
        GameFixture::answerAndRecall(6);
        QStringList labels;
        for (const ObservedWait& wait : clock->waits()) {
            labels << (wait.milliseconds == 2000 ? wait.label : QStringLiteral("digit"));
        }
        QStringList expected = QStringList(6, QStringLiteral("digit"));
        expected << QStringLiteral("本轮挑战成功");
        if (pause == 1) {
            expected << QStringList(6, QStringLiteral("digit")) << QStringLiteral("开始下一轮");
        } else {
            expected << QStringLiteral("开始下一轮") << QStringList(6, QStringLiteral("digit"));
        }
        expected << QStringList(7, QStringLiteral("digit"));
        QCOMPARE(labels, expected);
        QCOMPARE(gameState.digitCount, 7);
        QCOMPARE(gameState.awaitingArithmetic, 1);
    }
};

QTEST_MAIN(JudgingTest)
#include "JudgingTest.moc"
