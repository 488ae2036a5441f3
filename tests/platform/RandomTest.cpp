// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random draws behind the digits and the arithmetic question.

#include "platform/services/Random.h"

#include <QTest>

#include <climits>
#include <set>
#include <vector>

namespace {

std::vector<int> drawSequence(int count) {
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
        drawn.push_back(platform::randomBetween(0, 1'000'000'000));
    }
    return drawn;
}

} // namespace

class RandomTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { platform::reseedRandom(); }

    void coversRange_data() {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");

        QTest::newRow("digits") << 0 << 9 << 0 << 9;
        QTest::newRow("negative and positive") << -99 << 99 << -99 << 99;
        QTest::newRow("reversed") << 9 << 0 << 0 << 9;
        QTest::newRow("reversed, negative") << -1 << -5 << -5 << -1;
        QTest::newRow("two values") << 4 << 5 << 4 << 5;
    }
    // Every value between the bounds comes up, both ends included, and
    // nothing outside them.
    void coversRange() {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        std::set<int> seen;
        for (int i = 0; i < 50'000; ++i) {
            const int value = platform::randomBetween(lower, upper);
            QVERIFY2(value >= smallest && value <= largest, qPrintable(QString::number(value)));
            seen.insert(value);
        }
        QCOMPARE(static_cast<int>(seen.size()), largest - smallest + 1);
    }

    void equalBounds_data() {
        QTest::addColumn<int>("bound");

        QTest::newRow("7") << 7;
        QTest::newRow("negative") << -3;
        QTest::newRow("smallest int") << INT_MIN;
        QTest::newRow("largest int") << INT_MAX;
    }
    // Equal bounds give that very value.
    void equalBounds() {
        QFETCH(int, bound);
        QCOMPARE(platform::randomBetween(bound, bound), bound);
    }

    // The whole int range is a valid pair of bounds, not an overflow.
    void wholeIntRange() {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) {
            seen.insert(platform::randomBetween(INT_MIN, INT_MAX));
        }
        QVERIFY(seen.size() > 90);
        QVERIFY(*seen.begin() < 0 && *seen.rbegin() > 0);
    }

    // Reseeding twice in a row, within the same millisecond as a rule, still
    // starts a different sequence.
    void reseedsApartWithinOneTick() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            platform::reseedRandom();
            const std::vector<int> first = drawSequence(8);
            platform::reseedRandom();
            QVERIFY(drawSequence(8) != first);
        }
    }
};

QTEST_GUILESS_MAIN(RandomTest)
#include "RandomTest.moc"
