// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/MessageBoxLook.h"

#include <QAbstractButton>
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

    // A short text still leaves room for the whole title beside the caption
    // bar's buttons, so the title is never cut to "…".
    void boxIsWideEnoughForItsTitle() {
        QMessageBox box;
        platform::dressMessageBox(box, "本次成绩", "1");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QFont captionFont = box.font();
        captionFont.setBold(true);
        const int titleWidth = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle());
        QVERIFY2(box.width() >= titleWidth + 100, qPrintable(QString::number(box.width())));
    }
};

QTEST_MAIN(MessageBoxLookTest)
#include "MessageBoxLookTest.moc"
