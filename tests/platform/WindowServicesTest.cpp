// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window and event services under the game: the answer box's event, the
// timed wait and its nesting (on the one alarm of the program), the end of the
// program during a wait.

#include "game/WindowDescriptions.h"
#include "platform/services/EventLoops.h"
#include "platform/services/Services.h"
#include "platform/startup/Platform.h"
#include "support/GameFixture.h"
#include "ui/AnswerBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <functional>
#include <vector>

namespace {

int contentChanges = 0;
std::vector<std::string> contentsSeen;

void countChange() {
    ++contentChanges;
    contentsSeen.push_back(platform::getControlText(MainWindow::answerBox));
}

ui::AnswerBox* answerBox() {
    return GameFixture::mainWindow()->findChild<ui::AnswerBox*>(QStringLiteral("编辑框1"));
}

} // namespace

class WindowServicesTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        contentChanges = 0;
        contentsSeen.clear();
        // MainWindow with only the answer box's event bound, to a counter.
        platform::startPlatform(
            {mainWindowDescription()},
            {{MainWindow::answerBox, platform::Event::ContentChanged, countChange}}, {});
        platform::loadStartupWindow(WindowName::MainWindow);
    }
    void cleanup() { platform::releasePlatform(); }

    // Setting the box's content raises its event exactly once, whatever the
    // content was, and also while the box is disabled.
    void settingTheContentRaisesOneEvent_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("empty into empty") << ""
                                          << "" << false;
        QTest::newRow("equal content") << "7"
                                       << "7" << false;
        QTest::newRow("new content") << ""
                                     << "12" << false;
        QTest::newRow("cleared") << "5"
                                 << "" << false;
        QTest::newRow("while disabled") << ""
                                        << "3" << true;
        QTest::newRow("empty while disabled") << ""
                                              << "" << true;
    }
    void settingTheContentRaisesOneEvent() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, disabled);
        answerBox()->setText(before);
        platform::setControlDisabled(MainWindow::answerBox, disabled);
        contentChanges = 0;
        contentsSeen.clear();
        platform::setControlText(MainWindow::answerBox, after.toStdString());
        QCOMPARE(contentChanges, 1);
        QCOMPARE(contentsSeen.front(), after.toStdString());
        QCOMPARE(QString::fromStdString(platform::getControlText(MainWindow::answerBox)), after);
    }

    // A label takes the whole new text, and a CR LF shows as one line break.
    void labelTextIsReplaced() {
        platform::setControlText(MainWindow::display, "本轮挑战成功");
        QCOMPARE(platform::getControlText(MainWindow::display), std::string("本轮挑战成功"));
        platform::setControlText(MainWindow::display, "a\r\nb");
        QCOMPARE(GameFixture::mainWindow()->findChild<QLabel*>(QStringLiteral("标签1"))->text(),
                 QStringLiteral("a\nb"));
    }

    // Points become pixels with the screen's vertical dots per inch.
    void fontSizeInPoints() {
        auto* label = GameFixture::mainWindow()->findChild<QLabel*>(QStringLiteral("标签1"));
        const double dpi = label->screen()->logicalDotsPerInchY();
        platform::setLabelFontSize(MainWindow::display, 72);
        QCOMPARE(label->font().pixelSize(), qRound(72 * dpi / 72));
        platform::setLabelFontSize(MainWindow::display, 48);
        QCOMPARE(label->font().pixelSize(), qRound(48 * dpi / 72));
        QCOMPARE(label->font().weight(), QFont::Normal);
    }

    // Disabling the focused box takes the focus away and runs its rewrite,
    // which is no entry: it raises no event.
    void disablingTheFocusedBoxRewritesIt() {
        QApplication::setActiveWindow(GameFixture::mainWindow());
        platform::setControlDisabled(MainWindow::answerBox, false);
        platform::setFocusTo(MainWindow::answerBox);
        QVERIFY(answerBox()->hasFocus());
        answerBox()->setText(QStringLiteral("0"));
        contentsSeen.clear();
        platform::setControlDisabled(MainWindow::answerBox, true);
        QVERIFY(!answerBox()->hasFocus());
        QCOMPARE(answerBox()->text(), QString());
        QVERIFY(contentsSeen.empty());
    }

    // A wait lasts its time by the monotonic clock; 0 or less returns at once.
    void waitLastsItsTime() {
        QElapsedTimer clock;
        for (const int milliseconds : {1000, 2000}) {
            clock.start();
            platform::waitWithEvents(milliseconds);
            const qint64 took = clock.elapsed();
            QVERIFY2(took >= milliseconds, qPrintable(QString::number(took)));
            // Loose: the machine may stall for 200 ms; a wait half again as long is still caught.
            QVERIFY2(took < milliseconds * 3 / 2, qPrintable(QString::number(took)));
        }
        clock.start();
        platform::waitWithEvents(0);
        platform::waitWithEvents(-5);
        // Loose for the machine's stalls; a negative time taken as a long wait is still caught.
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    }

    // Events are dispatched inside a wait, and a handler that runs past the
    // deadline is waited for: the wait returns right after it.
    void waitReturnsRightAfterALongNestedHandler() {
        QElapsedTimer clock;
        clock.start();
        qint64 handlerEnded = -1;
        QTimer::singleShot(20, [&] {
            platform::waitWithEvents(400);
            handlerEnded = clock.elapsed();
        });
        platform::waitWithEvents(100);
        const qint64 returned = clock.elapsed();
        QVERIFY(handlerEnded >= 420);
        // Loose for the machine's stalls, yet under the 100 ms a restarted outer wait would add.
        QVERIFY2(returned - handlerEnded < 80,
                 qPrintable(QString::number(returned - handlerEnded)));
    }

    // A wait nested in a longer one ends at its own deadline, and the outer
    // one still at its own.
    void nestedWaitsEndInOrder() {
        QElapsedTimer clock;
        clock.start();
        qint64 innerEnded = -1;
        QTimer::singleShot(20, [&] {
            platform::waitWithEvents(100);
            innerEnded = clock.elapsed();
        });
        platform::waitWithEvents(400);
        const qint64 outerEnded = clock.elapsed();
        QVERIFY2(innerEnded >= 120 && innerEnded < 300, qPrintable(QString::number(innerEnded)));
        // Loose for the machine's stalls, yet under the 120 ms an outer wait
        // counted from the inner one's end would add.
        QVERIFY2(outerEnded >= 400 && outerEnded < 500, qPrintable(QString::number(outerEnded)));
    }

    // However deep the waits nest, they hold one descriptor between them.
    void nestedWaitsShareOneDescriptor() {
        const auto openDescriptors = [] {
            return QDir(QStringLiteral("/proc/self/fd"))
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                .size();
        };
        constexpr std::size_t kDepth = 200;
        std::vector<qsizetype> descriptors;
        std::function<void()> nest = [&] {
            descriptors.push_back(openDescriptors());
            if (descriptors.size() < kDepth) {
                QTimer::singleShot(0, nest);
            }
            platform::waitWithEvents(20);
        };
        nest();
        QCOMPARE(descriptors.size(), kDepth);
        // The first count is taken before any wait of this test.
        QCOMPARE(descriptors.back(), descriptors[1]);
        QCOMPARE(platform::waitsUnderWay(), 0);
    }

    // A wait sleeps: it takes next to no processor time.
    void waitDoesNotSpin() {
        const auto cpu = [] { return std::clock(); };
        const std::clock_t before = cpu();
        platform::waitWithEvents(1000);
        const double seconds = double(cpu() - before) / CLOCKS_PER_SEC;
        // Loose for the sanitizers' and a shared core's cost; polling would burn most of the
        // second.
        QVERIFY2(seconds < 0.25, qPrintable(QString::number(seconds)));
    }

    // Closing the last window during a wait ends the wait and the event
    // loop promptly, and no wait after it waits.
    void closingTheLastWindowEndsTheWait() {
        QElapsedTimer clock;
        qint64 waited = -1;
        qint64 laterWait = -1;
        QTimer::singleShot(0, [&] {
            clock.start();
            QTimer::singleShot(50, [] { GameFixture::mainWindow()->close(); });
            platform::waitWithEvents(1000);
            waited = clock.elapsed();
            QElapsedTimer later;
            later.start();
            platform::waitWithEvents(1000);
            laterWait = later.elapsed();
        });
        platform::runEventLoop();
        // Far under the 1000 ms asked, with room for a machine that stalls.
        QVERIFY2(waited >= 0 && waited < 600, qPrintable(QString::number(waited)));
        QVERIFY(laterWait >= 0 && laterWait < 500);
        QVERIFY(clock.elapsed() < 800);
        QVERIFY(!platform::windowExists(WindowName::MainWindow));
        QCOMPARE(platform::quitExitCode(), 0);
    }

    // Closing during a nested wait ends the outer one and the loop too.
    void closingInsideANestedWaitEndsEveryWait() {
        QElapsedTimer clock;
        QTimer::singleShot(0, [&] {
            clock.start();
            QTimer::singleShot(20, [] {
                QTimer::singleShot(30, [] { GameFixture::mainWindow()->close(); });
                platform::waitWithEvents(5000);
            });
            platform::waitWithEvents(5000);
        });
        platform::runEventLoop();
        // Far under the 5000 ms asked, with room for a machine that stalls.
        QVERIFY2(clock.elapsed() < 800, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_MAIN(WindowServicesTest)
#include "WindowServicesTest.moc"
