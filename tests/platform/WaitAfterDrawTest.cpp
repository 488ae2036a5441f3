// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On an X server the timed wait starts its clock only once the server has
// drawn what the caller has just shown, so a digit is on the screen for its
// whole second. The test holds the server (a grab by a connection of its
// own, under which the server serves no other client) while the game shows a
// digit and waits, from the digit's paint on; the whole wait must come after
// the server is let go.

#include "platform/services/Services.h"
#include "support/ChildRun.h"
#include "support/GameFixture.h"
#include "support/VirtualDisplay.h"

#include <QEvent>
#include <QTest>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kHeld{300};
constexpr int kWaitMilliseconds = 100;

// A connection of the test's own that takes the server to itself when the
// watched widget is painted (between the paint and the image's journey to
// the server), and lets it go `kHeld` later.
class HoldOnPaint : public QObject {
  public:
    HoldOnPaint() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~HoldOnPaint() override {
        if (holder_.joinable()) {
            holder_.join();
        }
        xcb_disconnect(connection_);
    }

    bool connected() const { return xcb_connection_has_error(connection_) == 0; }
    // Whether the server has been taken: the widget was painted.
    bool taken() const { return holder_.joinable(); }
    // When the server was let go; waits for it.
    Clock::time_point released() {
        holder_.join();
        return released_;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !holder_.joinable()) {
            xcb_grab_server(connection_);
            // Once the server has answered, the grab is in force.
            std::free(
                xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
            holder_ = std::thread([this] {
                std::this_thread::sleep_for(kHeld);
                // Taken first: the server serves the game from the ungrab on.
                released_ = Clock::now();
                xcb_ungrab_server(connection_);
                xcb_flush(connection_);
            });
        }
        return false;
    }

  private:
    xcb_connection_t* connection_;
    std::thread holder_;
    Clock::time_point released_;
};

} // namespace

// The real program's windows on the test's X server, through xcb.
class WaitAfterDrawChild : public QObject {
    Q_OBJECT

  private slots:
    void clockStartsAfterServerDrew() {
        GameFixture game;
        QVERIFY(QTest::qWaitForWindowExposed(GameFixture::mainWindow()));
        QCoreApplication::processEvents();
        HoldOnPaint hold;
        QVERIFY(hold.connected());
        GameFixture::display()->installEventFilter(&hold);
        platform::setControlText(MainWindow::display, "7");
        platform::waitWithEvents(kWaitMilliseconds);
        const Clock::time_point waitEnded = Clock::now();
        GameFixture::display()->removeEventFilter(&hold);
        QVERIFY2(hold.taken(), "the digit was never painted");

        const auto afterRelease =
            std::chrono::duration_cast<std::chrono::milliseconds>(waitEnded - hold.released());
        QVERIFY2(afterRelease.count() >= kWaitMilliseconds,
                 qPrintable(QStringLiteral("the wait ended %1 ms after the server was let go")
                                .arg(afterRelease.count())));
    }
};

class WaitAfterDrawTest : public QObject {
    Q_OBJECT

  private slots:
    void clockStartsAfterServerDrew() {
        VirtualDisplay display;
        SKIP_WITHOUT_X_SERVER(display);
        QVERIFY(childPasses(display.name(), {}));
    }
};

int main(int argc, char** argv) {
    return childOrParentMain<WaitAfterDrawChild, WaitAfterDrawTest>(argc, argv);
}

#include "WaitAfterDrawTest.moc"
