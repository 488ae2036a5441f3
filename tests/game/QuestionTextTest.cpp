// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arithmetic question: always two non-negative whole numbers whose sum or
// difference is the answer.

#include "game/RoundStart.h"

#include <QTest>

class QuestionTextTest : public QObject {
    Q_OBJECT

  private slots:
    // Each form of the question, with both sides of every branch.
    void questions_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("question");
        QTest::newRow("offset above the answer") << 3 << 50 << "50-47=?";
        QTest::newRow("negative offset") << 3 << -50 << "53-50=?";
        QTest::newRow("positive offset below") << 9 << 4 << "5+4=?";
        QTest::newRow("zero offset") << 3 << 0 << "3-0=?";
        QTest::newRow("offset equal to the answer") << 5 << 5 << "5-0=?";
        QTest::newRow("lowest offset") << 0 << -99 << "99-99=?";
        QTest::newRow("highest offset") << 9 << 99 << "99-90=?";
        QTest::newRow("zero answer, zero offset") << 0 << 0 << "0-0=?";
        QTest::newRow("offset one below") << 9 << 8 << "1+8=?";
        QTest::newRow("offset one above") << 8 << 9 << "9-1=?";
        QTest::newRow("largest left side") << 9 << -99 << "108-99=?";
    }
    void questions() {
        QFETCH(int, answer);
        QFETCH(int, offset);
        QTEST(QString::fromStdString(questionText(answer, offset)), "question");
    }
};

QTEST_GUILESS_MAIN(QuestionTextTest)
#include "QuestionTextTest.moc"
