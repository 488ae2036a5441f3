// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score box's text: the score is the last completed round's length, the
// verdict its band, both limits of each band included.

#include "game/ScoreReport.h"

#include <QTest>

class ScoreTextTest : public QObject {
    Q_OBJECT

  private slots:
    // A table across every band edge.
    void texts_data() {
        QTest::addColumn<int>("digitCount");
        QTest::addColumn<QString>("text");
        QTest::newRow("first round") << 6 << "0分！！！\r\n认真答题啊！！";
        QTest::newRow("7") << 7 << "你的成绩是6分\r\n正常人类！";
        QTest::newRow("9") << 9 << "你的成绩是8分\r\n正常人类！";
        QTest::newRow("10") << 10 << "你的成绩是9分\r\n有点聪明！！";
        QTest::newRow("12") << 12 << "你的成绩是11分\r\n有点聪明！！";
        QTest::newRow("13") << 13 << "你的成绩是12分\r\n有大智慧！！！";
        QTest::newRow("15") << 15 << "你的成绩是14分\r\n有大智慧！！！";
        QTest::newRow("16") << 16 << "你的成绩是15分\r\n超越人类！！！！";
        QTest::newRow("34") << 34 << "你的成绩是33分\r\n超越人类！！！！";
        QTest::newRow("40") << 40 << "你的成绩是39分\r\n超越人类！！！！";
        QTest::newRow("past the cap") << 41 << "你的成绩是40分\r\n超越人类！！！！";
    }
    void texts() {
        QFETCH(int, digitCount);
        QTEST(QString::fromStdString(scoreText(digitCount)), "text");
    }
};

QTEST_GUILESS_MAIN(ScoreTextTest)
#include "ScoreTextTest.moc"
