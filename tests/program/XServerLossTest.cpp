// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The X server lost under the running game, killed by SIGTERM or SIGKILL in
// each phase: the game ends at once with the toolkit's exit code 1, not by a
// signal, and leaves no core file. Qt's xcb plugin calls exit() when the
// connection breaks; a window deleted by a static destructor after that used
// to crash the program.

#include "support/CoreFiles.h"
#include "support/VirtualDisplay.h"
#include "support/Xdotool.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The root window's pixels: they change when the game draws.
QByteArray screen(const QString& display) {
    QProcess grab;
    grab.start(QStringLiteral("import"),
               {QStringLiteral("-display"), display, QStringLiteral("-window"),
                QStringLiteral("root"), QStringLiteral("-depth"), QStringLiteral("8"),
                QStringLiteral("rgb:-")});
    grab.waitForFinished(10000);
    return grab.readAllStandardOutput();
}

bool screenChangesFrom(const QString& display, const QByteArray& before, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (screen(display) != before) {
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

} // namespace

class XServerLossTest : public QObject {
    Q_OBJECT

    QTemporaryDir noBus;

    // The game on the display as a player starts it, dumping core on a crash.
    // The session bus address leads nowhere: with none set, the accessibility
    // bridge's D-Bus library would start a bus of its own that outlives the
    // test.
    void startGame(QProcess& game, const QString& display, const QString& workingDirectory) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + noBus.filePath(QStringLiteral("none")));
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(workingDirectory);
        game.setChildProcessModifier(allowCoreDumps);
        game.start(qEnvironmentVariable("MNEVOLA_GAME"), {});
    }

    // Brings the game from its start (the rules window up) to the phase.
    void reach(const QString& phase, const QString& display) {
        QVERIFY(xdotool::waitForWindow(display, QStringLiteral("说明"), 20000));
        if (phase == QLatin1String("rules")) {
            return;
        }
        QVERIFY(xdotool::pressKey(display, QStringLiteral("Escape")));
        QVERIFY(xdotool::waitForWindow(display, QStringLiteral("Mnevola"), 20000));
        if (phase == QLatin1String("rest")) {
            return;
        }
        // Space on 开始, which has the focus once the rules are closed.
        const QByteArray resting = screen(display);
        QVERIFY(xdotool::pressKey(display, QStringLiteral("space")));
        QVERIFY2(screenChangesFrom(display, resting, 3000), "no digit came up");
    }

  private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariable("MNEVOLA_GAME").isEmpty()); }

    void lossEndsGame_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("phase");
        for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGKILL, "SIGKILL"}}) {
            for (const char* phase : {"rest", "rules", "digits"}) {
                QTest::addRow("%s during %s", name, phase) << signal << QString::fromLatin1(phase);
            }
        }
    }
    // The server killed at rest, with the rules window open and during the
    // digits: the game ends within seconds by exit code 1, with no core.
    void lossEndsGame() {
        QFETCH(int, signal);
        QFETCH(QString, phase);
        VirtualDisplay display;
        SKIP_WITHOUT_X_SERVER(display);
        QTemporaryDir workingDirectory;
        const CoreFiles cores({workingDirectory.path(),
                               QFileInfo(qEnvironmentVariable("MNEVOLA_GAME")).absolutePath()});
        QProcess game;
        startGame(game, display.name(), workingDirectory.path());
        reach(phase, display.name());
        if (QTest::currentTestFailed()) {
            game.kill();
            game.waitForFinished();
            return;
        }

        QVERIFY(::kill(pid_t(display.serverProcessId()), signal) == 0);
        QElapsedTimer clock;
        clock.start();
        const bool ended = game.waitForFinished(5000);
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        if (!ended) {
            game.kill();
            game.waitForFinished();
        }
        QVERIFY2(ended, qPrintable(said));
        QVERIFY2(game.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("ended by signal %1 after %2 ms: %3")
                                .arg(game.exitCode())
                                .arg(clock.elapsed())
                                .arg(said)));
        QCOMPARE(game.exitCode(), 1);
        QCOMPARE(cores.made(), QStringList());
    }
};

QTEST_GUILESS_MAIN(XServerLossTest)
#include "XServerLossTest.moc"
