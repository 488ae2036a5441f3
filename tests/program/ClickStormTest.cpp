// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An auto-clicker on 开始 during the digits, through XTest on an X server of
// the test's own: thousands of clicks as fast as the server takes them, under
// a high descriptor limit and under the usual desktop one (1024). Every click
// inside a wait starts a round nested in it; the game must come through: no
// signal, no core, no error box, a question within a minute of the last
// click, its descriptors back to their count at rest, and Esc then ends it
// with code 0.
//
// The program is the probe in its "watch" scenario: the game as main.cpp
// runs it, real waits and all, which says what its display shows.

#include "support/CoreFiles.h"
#include "support/VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <sys/resource.h>

#include <algorithm>
#include <memory>

namespace {

// The player's hand: the XTEST extension on one connection to the server.
class XTestHand {
  public:
    explicit XTestHand(const QString& display)
        : display_(XOpenDisplay(display.toLocal8Bit().constData())) {}
    ~XTestHand() {
        if (display_) {
            XCloseDisplay(display_);
        }
    }
    XTestHand(const XTestHand&) = delete;
    XTestHand& operator=(const XTestHand&) = delete;

    bool ready() {
        int unused = 0;
        return display_ && XTestQueryExtension(display_, &unused, &unused, &unused, &unused);
    }

    void moveTo(const QPoint& point) {
        XTestFakeMotionEvent(display_, -1, point.x(), point.y(), CurrentTime);
        XSync(display_, False);
    }

    // Returns once the server has taken the press and the release.
    void click() {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XSync(display_, False);
    }

    void pressKey(KeySym key) {
        const KeyCode code = XKeysymToKeycode(display_, key);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XSync(display_, False);
    }

  private:
    Display* display_;
};

// The probe's lines as they come.
class ProbeLines {
  public:
    explicit ProbeLines(QProcess& probe) : probe_(probe) {}

    // The next line from here on that matches, within the time given; no
    // match when none came or the probe ended.
    QRegularExpressionMatch next(const QRegularExpression& pattern, int milliseconds) {
        const QDeadlineTimer deadline(milliseconds);
        for (;;) {
            take();
            while (read_ < lines_.size()) {
                const QRegularExpressionMatch match = pattern.match(lines_.at(read_++));
                if (match.hasMatch()) {
                    return match;
                }
            }
            if (deadline.hasExpired() || probe_.state() == QProcess::NotRunning) {
                return {};
            }
            probe_.waitForReadyRead(50);
        }
    }

    // Every line so far, the rest read in first.
    const QStringList& all() {
        take();
        return lines_;
    }

    // The last lines, for a failure's message.
    QString tail() {
        return all().mid(std::max<qsizetype>(0, lines_.size() - 8)).join(QLatin1Char('\n'));
    }

  private:
    void take() {
        pending_ += probe_.readAllStandardOutput();
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1)) {
            lines_ << QString::fromUtf8(pending_.left(end));
        }
    }

    QProcess& probe_;
    QByteArray pending_;
    QStringList lines_;
    qsizetype read_ = 0;
};

int openDescriptors(qint64 processId) {
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(processId))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

// The child's descriptor limit: `limit`, or the hard limit when 0; and core
// dumps of any size.
void limitChild(rlim_t limit) {
    allowCoreDumps();
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = limit != 0 ? limit : descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

} // namespace

class ClickStormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<VirtualDisplay> display;
    QTemporaryDir noBus;

    // The probe on the test's display; the session bus address leads nowhere:
    // with none set, the accessibility bridge's D-Bus library would start a
    // bus of its own that outlives the test.
    void startProbe(QProcess& probe, const QString& workingDirectory, rlim_t descriptorLimit) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display->name());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + noBus.filePath(QStringLiteral("none")));
        probe.setProcessEnvironment(environment);
        probe.setWorkingDirectory(workingDirectory);
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.setChildProcessModifier([descriptorLimit] { limitChild(descriptorLimit); });
        probe.start(qEnvironmentVariable("MNEVOLA_PROBE"), {QStringLiteral("watch")});
    }

  private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("MNEVOLA_PROBE").isEmpty());
        display = std::make_unique<VirtualDisplay>();
        SKIP_WITHOUT_X_SERVER(*display);
    }
    void cleanupTestCase() { display.reset(); }

    void stormDuringTheDigits_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("descriptorLimit"); // 0: the hard limit
        QTest::newRow("3000 clicks, high descriptor limit") << 3000 << 0;
        QTest::newRow("1100 clicks, ulimit -n 1024") << 1100 << 1024;
    }
    void stormDuringTheDigits() {
        QFETCH(int, clicks);
        QFETCH(int, descriptorLimit);
        QTemporaryDir workingDirectory;
        const CoreFiles cores({workingDirectory.path(),
                               QFileInfo(qEnvironmentVariable("MNEVOLA_PROBE")).absolutePath()});
        XTestHand hand(display->name());
        QVERIFY2(hand.ready(), "no XTEST on the test's X server");
        QProcess probe;
        startProbe(probe, workingDirectory.path(), rlim_t(descriptorLimit));
        ProbeLines lines(probe);
        const auto ending = qScopeGuard([&probe] {
            if (probe.state() != QProcess::NotRunning) {
                probe.kill();
                probe.waitForFinished();
            }
        });

        const QRegularExpressionMatch button =
            lines.next(QRegularExpression(QStringLiteral("^start button: (\\d+) (\\d+)$")), 30000);
        QVERIFY2(button.hasMatch(), qPrintable(lines.tail()));
        hand.moveTo({button.captured(1).toInt(), button.captured(2).toInt()});
        hand.click();
        QVERIFY2(
            lines.next(QRegularExpression(QStringLiteral("^display: \\d after 1 clicks$")), 10000)
                .hasMatch(),
            qPrintable(lines.tail()));
        const int resting = openDescriptors(probe.processId());

        QElapsedTimer clock;
        clock.start();
        for (int click = 0; click < clicks; ++click) {
            hand.click();
        }
        const qint64 storm = clock.restart();
        const QRegularExpression question(
            QStringLiteral("^display: \\d+[-+]\\d+=\\? after %1 clicks$").arg(clicks + 1));
        const bool answered = lines.next(question, 60000).hasMatch();
        const qint64 toQuestion = clock.elapsed();
        QVERIFY2(answered,
                 qPrintable(QStringLiteral("%1 clicks sent in %2 ms, then no question: %3")
                                .arg(clicks)
                                .arg(storm)
                                .arg(lines.tail())));
        qInfo("%d clicks sent in %lld ms; the question %lld ms after the last", clicks, storm,
              toQuestion);
        QCOMPARE(lines.all().filter(QRegularExpression(QStringLiteral("^box: "))), QStringList());
        // The rounds interrupted still return from their waits, at once.
        const QDeadlineTimer settled(3000);
        while (openDescriptors(probe.processId()) != resting && !settled.hasExpired()) {
            QTest::qWait(20);
        }
        QCOMPARE(openDescriptors(probe.processId()), resting);

        hand.pressKey(XK_Escape);
        QVERIFY2(probe.waitForFinished(10000), qPrintable(lines.tail()));
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("ended by signal %1").arg(probe.exitCode())));
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY(lines.all().contains(QStringLiteral("released: yes")));
        QCOMPARE(cores.made(), QStringList());
    }
};

QTEST_GUILESS_MAIN(ClickStormTest)
#include "ClickStormTest.moc"
