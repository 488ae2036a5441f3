// A round's start with a fast clock: the draws, the digits one per second at
// 72 points, the question at 48, the answer box opened; and a start nested
// inside the display.

#include "game/RoundStart.h"
#include "game/GameState.h"
#include "support/FakeClock.h"
#include "support/GameFixture.h"
#include "support/MessageBoxWatcher.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <memory>
#include <set>

namespace {

int pixelsOf(int points) {
    return qRound(points * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72);
}

QStringList digitTexts(const std::vector<int>& digits) {
    QStringList texts;
    for (int digit : digits) {
        texts << QString::number(digit);
    }
    return texts;
}

QStringList toList(const std::vector<QString>& texts) {
    return QStringList(texts.begin(), texts.end());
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
        QCOMPARE(GameFixture::display()->text(),
                 QString::fromStdString(questionText(gameState.answer, gameState.offset)));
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

    // A click during the third digit starts afresh inside the wait; the
    // interrupted round then ends at once with the same question.
    void nestedStart() {
        std::vector<int> firstDigits;
        clock->duringWait(3, [&] {
            firstDigits = GameFixture::roundDigits();
            GameFixture::clickStart();
        });
        GameFixture::clickStart();
        const std::vector<int> secondDigits = GameFixture::roundDigits();
        QStringList expected = digitTexts(firstDigits).mid(0, 3);
        expected << digitTexts(secondDigits);
        QCOMPARE(toList(clock->labelsDuringWaits()), expected);
        QCOMPARE(gameState.displayPosition, 8);
        QCOMPARE(GameFixture::display()->text(),
                 QString::fromStdString(questionText(gameState.answer, gameState.offset)));
        QCOMPARE(GameFixture::display()->font().pixelSize(), pixelsOf(48));
        QVERIFY(GameFixture::answerBox()->isEnabled());
    }
};

QTEST_MAIN(RoundStartTest)
#include "RoundStartTest.moc"
