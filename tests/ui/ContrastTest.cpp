// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contrast ratio that the labels choose their text colour by, and the
// look tests measure with, against values worked out by hand.

#include "ui/Contrast.h"

#include <QColor>
#include <QTest>

class ContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void ratios_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same grey")
            << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
        // #777 just misses 4.5 on white, #767676 just reaches it.
        QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.542;
        // The classic face, and the dark face that black text had before.
        QTest::newRow("black on #efefef") << QColor(Qt::black) << QColor(0xef, 0xef, 0xef) << 18.26;
        QTest::newRow("black on #222020") << QColor(Qt::black) << QColor(0x22, 0x20, 0x20) << 1.30;
        // Green weighs most, blue least.
        QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.30;
        QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
    }
    // WCAG 2's ratio of relative luminances, to two places.
    void ratios() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        const double measured = ui::contrastRatio(first, second);
        QVERIFY2(qAbs(measured - ratio) < 0.01, qPrintable(QString::number(measured)));
    }
};

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
