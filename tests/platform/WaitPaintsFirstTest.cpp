// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The timed wait puts on screen what its caller has just shown before it
// dispatches anything else, so a digit is on show for the whole wait.

#include "platform/services/Services.h"
#include "support/GameFixture.h"

#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

} // namespace

class WaitPaintsFirstTest : public QObject {
    Q_OBJECT

  private slots:
    // A handler already queued when the wait starts (a click on the start
    // button) runs only after the label shows the new digit.
    void labelIsPaintedBeforeQueuedHandlersRun() {
        GameFixture game;
        QVERIFY(QTest::qWaitForWindowExposed(GameFixture::mainWindow()));
        QCoreApplication::processEvents();
        PaintCounter counter;
        GameFixture::display()->installEventFilter(&counter);
        platform::setControlText(MainWindow::display, "7");
        int paintsSeenByHandler = -1;
        QTimer::singleShot(0, [&] { paintsSeenByHandler = counter.paints; });
        platform::waitWithEvents(50);
        QCOMPARE(paintsSeenByHandler, 1);
    }
};

QTEST_MAIN(WaitPaintsFirstTest)
#include "WaitPaintsFirstTest.moc"
