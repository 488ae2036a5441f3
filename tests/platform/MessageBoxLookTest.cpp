// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/MessageBoxLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QTest>

class MessageBoxLookTest : public QObject {
    Q_OBJECT

  private slots:
    // The one button reads 确定 and carries no picture, as a plain OK button.
    void okButtonIsPlain() {
        QMessageBox box;
        platform::dressMessageBox(box, "本次成绩", "0分！！！\r\n认真答题啊！！");
        QCOMPARE(box.buttons().size(), 1);
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        QCOMPARE(ok->text(), QStringLiteral("确定"));
        QVERIFY(ok->icon().isNull());
    }

    // "\r\n" is one line break, shown as plain text.
    void textIsPlainWithOneBreak() {
        QMessageBox box;
        platform::dressMessageBox(box, "本次成绩", "你的成绩是6分\r\n<b>正常人类！</b>");
        QCOMPARE(box.text(), QStringLiteral("你的成绩是6分\n<b>正常人类！</b>"));
        QCOMPARE(box.textFormat(), Qt::PlainText);
    }

    // A short text still leaves the whole title room in a desktop's caption
    // bar, so the title is never cut to "…": in the title font the platform
    // names, and in the 12-point bold title of the large desktop themes,
    // beside an icon and three buttons of up to 28 pixels each.
    void titleFitsCaptionBar_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QFont>("titleFont");
        QFont platformTitle = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        platformTitle.setBold(true);
        QFont largeTitle = QApplication::font();
        largeTitle.setPointSize(12);
        largeTitle.setBold(true);
        for (const char* title : {"本次成绩", "错误"}) {
            QTest::addRow("%s, the platform's title font", title)
                << QByteArray(title) << platformTitle;
            QTest::addRow("%s, 12-point bold", title) << QByteArray(title) << largeTitle;
        }
    }
    void titleFitsCaptionBar() {
        QFETCH(QByteArray, title);
        QFETCH(QFont, titleFont);
        QMessageBox box;
        platform::dressMessageBox(box, title.toStdString(), "1");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        constexpr int kIconAndButtons = 4 * 28;
        const QString shown = QFontMetrics(titleFont).elidedText(box.windowTitle(), Qt::ElideRight,
                                                                 box.width() - kIconAndButtons);
        QVERIFY2(shown == QString::fromUtf8(title),
                 qPrintable(QStringLiteral("%1 wide: %2").arg(box.width()).arg(shown)));
    }
};

QTEST_MAIN(MessageBoxLookTest)
#include "MessageBoxLookTest.moc"
