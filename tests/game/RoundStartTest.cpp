// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A round's start with a fast clock: the draws and their order from the
// tick, the digits one per second at 72 points, the question at 48, the
// answer box opened; a start nested inside the display, and clicks inside
// every wait, as many as a hand makes and as an auto-clicker makes.

#include "game/RoundStart.h"
#include "game/GameState.h"
#include "platform/services/Random.h"
#include "platform/services/TimedWait.h"
#include "support/FakeClock.h"
#include "support/GameFixture.h"
#include "support/MessageBoxWatcher.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>

namespace {

int pixelsOf(int points) {
    return qRound(points * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72);
}

QStringList toList(const std::vector<QString>& texts) {
    return QStringList(texts.begin(), texts.end());
}

QString questionOnShow() {
    return QString::fromStdString(questionText(gameState.answer, gameState.offset));
}

// What a round must show: a reseed, then the draws in the round's order.
struct RoundDraws {
    QStringList digits;
    QString question;
};

RoundDraws replayRound(int digitCount) {
    platform::reseedRandom();
    const int answer = platform::randomBetween(0, 9);
    const int offset = platform::randomBetween(-99, 99);
    std::vector<int> digits;
    for (int position = 1; position <= digitCount; ++position) {
        digits.push_back(platform::randomBetween(0, 9));
    }
    return {digitTexts(digits), QString::fromStdString(questionText(answer, offset))};
}

} // namespace

class RoundStartTest : public QObject {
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

    // Each digit for one 1000 ms wait at 72 points with the box disabled,
    // then the question at 48 points and the box enabled, empty, focused.
    void roundStart() {
        GameFixture::clickStart();
        const std::vector<int> digits = GameFixture::roundDigits();
        QCOMPARE(int(digits.size()), 6);
        QCOMPARE(toList(clock->labelsDuringWaits()), digitTexts(digits));
        for (const ObservedWait& wait : clock->waits()) {
            QCOMPARE(wait.milliseconds, 1000);
            QCOMPARE(wait.labelPixels, pixelsOf(72));
            QVERIFY(!wait.boxEnabled);
        }
        QCOMPARE(GameFixture::display()->text(), questionOnShow());
        QCOMPARE(GameFixture::display()->font().pixelSize(), pixelsOf(48));
        QCOMPARE(gameState.awaitingArithmetic, 1);
        QCOMPARE(gameState.recalledCount, 0);
        QVERIFY(GameFixture::answerBox()->isEnabled());
        QVERIFY(GameFixture::answerBox()->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), GameFixture::answerBox());
    }

    // The draws stay in their ranges over many rounds, and cover them.
    void drawsStayInRange() {
        std::set<int> answers, digits;
        int lowestOffset = 0, highestOffset = 0;
        for (int round = 0; round < 300; ++round) {
            GameFixture::clickStart();
            QVERIFY(gameState.answer >= 0 && gameState.answer <= 9);
            QVERIFY(gameState.offset >= -99 && gameState.offset <= 99);
            answers.insert(gameState.answer);
            lowestOffset = std::min(lowestOffset, gameState.offset);
            highestOffset = std::max(highestOffset, gameState.offset);
            for (int digit : GameFixture::roundDigits()) {
                QVERIFY(digit >= 0 && digit <= 9);
                digits.insert(digit);
            }
        }
        QCOMPARE(int(answers.size()), 10);
        QCOMPARE(int(digits.size()), 10);
        QVERIFY(lowestOffset < -80 && highestOffset > 80);
    }

    // A start clears whatever the box held.
    void startClearsTheBox() {
        MessageBoxWatcher boxes;
        GameFixture::clickStart();
        gameState.answer = 2;
        GameFixture::type(QStringLiteral("1"));
        GameFixture::clickStart();
        QVERIFY(GameFixture::answerBox()->text().isEmpty());
    }

    // Each round reseeds from the tick and draws the answer, the offset, then
    // the digits from position 1 up: two rounds at one fixed tick, started by
    // a click and by the completed first, show what replaying those draws
    // from their two seeds gives.
    void roundsReplayFromTheTick() {
        std::uint32_t tick = 7'000'000;
        clock->setTickCount([&tick] { return tick; });
        // Each reseed raises the seed adder by (seed mod 256) + 100. At one
        // tick the seed mod 256 settles at 156 within eight reseeds, and from
        // then on every reseed adds 256: seeds s, s + 256, s + 512, ...
        for (int reseed = 0; reseed < 8; ++reseed) {
            platform::reseedRandom();
        }
        GameFixture::clickStart(); // seed s
        const QStringList firstDigits = toList(clock->labelsDuringWaits());
        const QString firstQuestion = questionOnShow();
        // The next round, started by the completed one after its two pauses: seed s + 256.
        GameFixture::answerAndRecall(6);
        const QStringList secondDigits = toList(clock->labelsDuringWaits()).mid(6 + 2);
        const QString secondQuestion = questionOnShow();

        // Two reseeds later the adder is 512 higher: 512 ticks back, the
        // next two reseeds give s and s + 256 again.
        tick -= 512;
        const RoundDraws first = replayRound(6);
        const RoundDraws second = replayRound(7);
        QCOMPARE(firstDigits, first.digits);
        QCOMPARE(firstQuestion, first.question);
        QCOMPARE(secondDigits, second.digits);
        QCOMPARE(secondQuestion, second.question);
    }

    void nestedStart_data() {
        QTest::addColumn<QString>("typed"); // typed after the nested start's question is up
        QTest::newRow("nothing typed") << QString();
        QTest::newRow("its question answered right") << QStringLiteral("right");
        QTest::newRow("its question answered wrong") << QStringLiteral("wrong");
    }
    // A click during the third digit starts afresh inside the wait; the
    // interrupted round then leaves its display at once and shows the same
    // question again, awaiting its answer in the enabled, focused box,
    // whatever the player did with the nested round's question meanwhile.
    void nestedStart() {
        QFETCH(QString, typed);
        MessageBoxWatcher boxes;
        std::vector<int> firstDigits;
        QString nestedQuestion;
        clock->duringWait(3, [&] {
            firstDigits = GameFixture::roundDigits();
            GameFixture::clickStart();
            nestedQuestion = GameFixture::display()->text();
            if (!typed.isEmpty()) {
                const int wrong = (gameState.answer + 1) % 10;
                GameFixture::type(QString::number(typed == "right" ? gameState.answer : wrong));
            }
        });
        GameFixture::clickStart();
        const std::vector<int> secondDigits = GameFixture::roundDigits();
        QStringList expected = digitTexts(firstDigits).mid(0, 3);
        expected << digitTexts(secondDigits);
        QCOMPARE(toList(clock->labelsDuringWaits()), expected);
        QCOMPARE(gameState.displayPosition, 8);
        QCOMPARE(GameFixture::display()->text(), nestedQuestion);
        QCOMPARE(GameFixture::display()->text(), questionOnShow());
        QCOMPARE(GameFixture::display()->font().pixelSize(), pixelsOf(48));
        QCOMPARE(gameState.awaitingArithmetic, 1);
        QVERIFY(GameFixture::answerBox()->isEnabled());
        // The window's, not the application's: after a score box no window is
        // active on the offscreen platform.
        QCOMPARE(GameFixture::mainWindow()->focusWidget(), GameFixture::answerBox());
    }

    void clicksInsideEveryWait_data() {
        QTest::addColumn<int>("clicks"); // one inside each of the first waits
        QTest::newRow("a hand's clicks") << 50;
        QTest::newRow("an auto-clicker's") << 5000;
    }
    // A click inside each wait: each starts a round nested in the wait, at
    // once, until kDeepestStart waits are under way; the clicks inside those
    // start none, and the round on show goes on to its question. Play then
    // stands at that question, as after any nested start, with no box.
    void clicksInsideEveryWait() {
        QFETCH(int, clicks);
        MessageBoxWatcher boxes;
        for (int wait = 1; wait <= clicks; ++wait) {
            clock->duringWait(wait, GameFixture::clickStart);
        }
        GameFixture::clickStart();
        const int deepest = std::min(clicks + 1, kDeepestStart);
        const std::vector<ObservedWait>& waits = clock->waits();
        // Each round before the deepest stopped at its first digit.
        QCOMPARE(int(waits.size()), deepest + 5);
        for (int wait = 0; wait < deepest; ++wait) {
            QCOMPARE(waits[std::size_t(wait)].depth, wait + 1);
        }
        QCOMPARE(waits.back().depth, deepest);
        QCOMPARE(waits.back().label, QString::number(sequenceAt(6)));
        QCOMPARE(platform::waitsUnderWay(), 0);
        QCOMPARE(GameFixture::display()->text(), questionOnShow());
        QCOMPARE(gameState.awaitingArithmetic, 1);
        QVERIFY(GameFixture::answerBox()->isEnabled());
        QCOMPARE(GameFixture::mainWindow()->focusWidget(), GameFixture::answerBox());
        QVERIFY(boxes.boxes().empty());
    }

    // The same inside the pauses after a completed round, from the first on:
    // the rounds nest no deeper, and play stands at a question of the next
    // round's length, with no box.
    void autoClickerInsideThePauses() {
        MessageBoxWatcher boxes;
        GameFixture::clickStart();
        const int firstPause = int(clock->waits().size()) + 1;
        for (int wait = firstPause; wait < firstPause + 5000; ++wait) {
            clock->duringWait(wait, GameFixture::clickStart);
        }
        GameFixture::answerAndRecall(6);
        const std::vector<ObservedWait>& waits = clock->waits();
        QCOMPARE(waits[std::size_t(firstPause - 1)].label, QStringLiteral("本轮挑战成功"));
        const auto deepest =
            std::max_element(waits.begin(), waits.end(),
                             [](const auto& a, const auto& b) { return a.depth < b.depth; });
        QCOMPARE(deepest->depth, kDeepestStart);
        QCOMPARE(platform::waitsUnderWay(), 0);
        QCOMPARE(gameState.digitCount, 7);
        QCOMPARE(GameFixture::display()->text(), questionOnShow());
        QCOMPARE(gameState.awaitingArithmetic, 1);
        QVERIFY(GameFixture::answerBox()->isEnabled());
        QVERIFY(boxes.boxes().empty());
    }
};

QTEST_MAIN(RoundStartTest)
#include "RoundStartTest.moc"
