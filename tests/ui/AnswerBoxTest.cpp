// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer box's input rules as the player meets them: what typing and
// pasting leave in it, which changes raise its event, the focus-loss rewrite.

#include "ui/AnswerBox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Types each character as a key press carrying it, as a keyboard layout or
// input method would; QTest's own key clicks know only ASCII.
void typeCharacters(QWidget* target, const QString& characters) {
    for (const QChar character : characters) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

} // namespace

class AnswerBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    ui::AnswerBox* box = nullptr;
    QPushButton* other = nullptr;

  private slots:
    void init() {
        window = std::make_unique<QWidget>();
        box = new ui::AnswerBox(window.get());
        other = new QPushButton(QStringLiteral("开始"), window.get());
        other->move(0, 40);
        window->show();
        QApplication::setActiveWindow(window.get());
        box->setFocus();
    }
    void cleanup() { window.reset(); }

    // Typing: only '-' and digits, at most two bytes; refused keys raise
    // nothing, and control keys still work.
    void typing_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("events");
        QTest::newRow("a digit") << ""
                                 << "5"
                                 << "5" << 1;
        QTest::newRow("minus") << ""
                               << "-"
                               << "-" << 1;
        QTest::newRow("two digits") << ""
                                    << "12"
                                    << "12" << 2;
        QTest::newRow("third digit refused") << ""
                                             << "123"
                                             << "12" << 2;
        QTest::newRow("letter dropped") << ""
                                        << "a"
                                        << "" << 0;
        QTest::newRow("space dropped") << ""
                                       << " "
                                       << "" << 0;
        QTest::newRow("letters between digits") << ""
                                                << "1x2"
                                                << "12" << 2;
        QTest::newRow("plus dropped") << ""
                                      << "+"
                                      << "" << 0;
        QTest::newRow("full-width digit dropped") << ""
                                                  << "５"
                                                  << "" << 0;
        QTest::newRow("Chinese dropped") << ""
                                         << "中"
                                         << "" << 0;
        QTest::newRow("full box") << "12"
                                  << "3"
                                  << "12" << 0;
    }
    void typing() {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        box->setText(before);
        QSignalSpy changes(box, &ui::AnswerBox::contentChanged);
        typeCharacters(box, keys);
        QTEST(box->text(), "after");
        QTEST(int(changes.size()), "events");
    }

    // Backspace and Delete edit as usual and raise the event.
    void controlKeysWork() {
        box->setText(QStringLiteral("12"));
        QSignalSpy changes(box, &ui::AnswerBox::contentChanged);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QString());
        QCOMPARE(changes.size(), 2);
    }

    // Pasting is not filtered, but is cut to the two-byte limit.
    void pasting_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("events");
        QTest::newRow("letters") << ""
                                 << "abc"
                                 << "ab" << 1;
        QTest::newRow("one Chinese character") << ""
                                               << "中"
                                               << "中" << 1;
        QTest::newRow("two Chinese characters") << ""
                                                << "中文"
                                                << "中" << 1;
        QTest::newRow("full-width digits") << ""
                                           << "１２"
                                           << "１" << 1;
        QTest::newRow("after one digit") << "1"
                                         << "23"
                                         << "12" << 1;
        QTest::newRow("Chinese after a digit") << "1"
                                               << "中"
                                               << "1" << 0;
        QTest::newRow("into a full box") << "12"
                                         << "5"
                                         << "12" << 0;
        QTest::newRow("emoji count as one byte") << ""
                                                 << "😀😀😀"
                                                 << "😀😀" << 1;
        QTest::newRow("over the whole selection") << "12"
                                                  << "-7x"
                                                  << "-7" << 1;
    }
    void pasting() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        box->setText(before);
        if (QTest::currentDataTag() == QLatin1String("over the whole selection")) {
            box->selectAll();
        }
        QApplication::clipboard()->setText(pasted);
        QSignalSpy changes(box, &ui::AnswerBox::contentChanged);
        box->paste();
        QTEST(box->text(), "after");
        QTEST(int(changes.size()), "events");
    }

    // The largest paste the box takes (QLineEdit's 32767 characters) is cut
    // to the limit at once, with one event, whatever it holds.
    void largestPasteAtOnce_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const int largest = QLineEdit().maxLength(); // the box is made only in init()
        QTest::newRow("Chinese") << QString(largest, QChar(u'记')) << "记";
        QTest::newRow("digits") << QString(largest, QChar(u'7')) << "77";
        // Each character GB2312 lacks counts as one byte.
        QTest::newRow("outside GB2312") << QString(largest, QChar(0x20AC)) << "€€";
    }
    void largestPasteAtOnce() {
        QFETCH(QString, pasted);
        QApplication::clipboard()->setText(pasted);
        QSignalSpy changes(box, &ui::AnswerBox::contentChanged);
        QElapsedTimer timer;
        timer.start();
        box->paste();
        const qint64 elapsed = timer.elapsed();
        QTEST(box->text(), "after");
        QCOMPARE(changes.size(), 1);
        QVERIFY2(elapsed < 50, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    // Losing the focus rewrites the content as an integer; "0" becomes empty.
    // The rewrite is no change of the player's: it raises no event.
    void focusLossRewrite_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("after");
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("lone minus") << "-"
                                    << "";
        QTest::newRow("digit") << "7"
                               << "7";
        QTest::newRow("negative") << "-5"
                                  << "-5";
        QTest::newRow("letters") << "ab"
                                 << "";
        QTest::newRow("leading zero") << "05"
                                      << "5";
        QTest::newRow("trailing minus") << "5-"
                                        << "5";
        QTest::newRow("plus") << "+5"
                              << "5";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("Chinese") << "中"
                                 << "";
    }
    void focusLossRewrite() {
        QFETCH(QString, content);
        box->setText(content);
        QSignalSpy changes(box, &ui::AnswerBox::contentChanged);
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(!box->hasFocus());
        QTEST(box->text(), "after");
        QCOMPARE(changes.size(), 0);
    }

    // A context menu borrows the focus without the rewrite.
    void popupFocusLossKeepsTheContent() {
        box->setText(QStringLiteral("0"));
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(box, &popup);
        QCOMPARE(box->text(), QStringLiteral("0"));
    }

    // The focused box tells the input method it takes none, as the
    // platform's input context asks it: keys then reach it as typed.
    void refusesInputMethods() {
        QVERIFY(box->hasFocus());
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(box, &query);
        QCOMPARE(query.value(Qt::ImEnabled), QVariant(false));
    }

    // What an input method sends all the same composes nothing: no preedit
    // shows, and of a commit only digits, '-' and their full-width forms stay.
    void inputMethodEvents_data() {
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("events");
        QTest::newRow("pinyin preedit") << "ni"
                                        << ""
                                        << "" << 0;
        QTest::newRow("Chinese commit") << ""
                                        << "你"
                                        << "" << 0;
        QTest::newRow("letters commit") << ""
                                        << "ni"
                                        << "" << 0;
        QTest::newRow("digit commit") << ""
                                      << "7"
                                      << "7" << 1;
        QTest::newRow("full-width digit commit") << ""
                                                 << "３"
                                                 << "３" << 1;
        QTest::newRow("full-width minus commit") << ""
                                                 << "－"
                                                 << "－" << 1;
        QTest::newRow("Chinese around a digit") << ""
                                                << "你3好"
                                                << "3" << 1;
        QTest::newRow("commit with the next preedit") << "ni"
                                                      << "5"
                                                      << "5" << 1;
    }
    void inputMethodEvents() {
        QFETCH(QString, preedit);
        QFETCH(QString, commit);
        QApplication::setCursorFlashTime(0); // a blinking caret would differ between two looks
        QSignalSpy changes(box, &ui::AnswerBox::contentChanged);
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(box, &event);
        QTEST(box->text(), "after");
        QTEST(int(changes.size()), "events");
        const QImage shown = box->grab().toImage();
        QInputMethodEvent endOfPreedit;
        QApplication::sendEvent(box, &endOfPreedit);
        QCOMPARE(box->grab().toImage(), shown);
    }

    // The content set by the program raises exactly one event.
    void programContentRaisesOneEvent() {
        QSignalSpy changes(box, &ui::AnswerBox::contentChanged);
        box->setContent(QString());
        box->setContent(QString());
        box->setContent(QStringLiteral("9"));
        QCOMPARE(changes.size(), 3);
    }
};

QTEST_MAIN(AnswerBoxTest)
#include "AnswerBoxTest.moc"
