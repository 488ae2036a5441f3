// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's end, in a process of its own: the exit code, the exit
// callbacks and the error box, for a close in every phase of the game, by Esc
// and by the close box, also inside the program's real waits, and for each
// fatal error; the error box alone with nothing behind it, and drawn when no
// descriptor was left.
//
// The closes run on an X server of the test's own, since only a window
// manager's close request shows what the close box does while the score box
// is open.

#include "support/VirtualDisplay.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

struct ProbeRun {
    int exitCode;
    QStringList lines;
    qint64 milliseconds;
    // From the moment the probe said it was closing MainWindow to its end;
    // -1 when it never said so.
    qint64 afterClosing;
};

ProbeRun runProbe(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    probe.start(qEnvironmentVariable("MNEVOLA_PROBE"), arguments);
    QByteArray output;
    qint64 closingAt = -1;
    while (probe.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
        probe.waitForReadyRead(10);
        output += probe.readAllStandardOutput();
        if (closingAt < 0 && output.contains("closing: ")) {
            closingAt = clock.elapsed();
        }
    }
    probe.waitForFinished(1000);
    const qint64 ended = clock.elapsed();
    output += probe.readAllStandardOutput();
    return {probe.exitCode(),
            QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts), ended,
            closingAt < 0 ? -1 : ended - closingAt};
}

ProbeRun runProbe(const QString& scenario, const QProcessEnvironment& environment) {
    return runProbe(QStringList{scenario}, environment);
}

ProbeRun runProbe(const QString& scenario) {
    return runProbe(scenario, QProcessEnvironment::systemEnvironment());
}

QStringList boxes(const ProbeRun& run) {
    return run.lines.filter(QRegularExpression(QStringLiteral("^box: ")));
}

QString output(const ProbeRun& run) {
    return run.lines.join(QLatin1Char('\n'));
}

// A normal end: code 0, the sequence released by the one exit callback run.
void checkQuietEnd(const ProbeRun& run) {
    QVERIFY2(run.exitCode == 0, qPrintable(output(run)));
    QCOMPARE(run.lines.count(QStringLiteral("exit callbacks ran")), 1);
    QVERIFY(run.lines.contains(QStringLiteral("released: yes")));
}

} // namespace

class ShutdownTest : public QObject {
    Q_OBJECT

    std::unique_ptr<VirtualDisplay> display;
    QTemporaryDir noBus;

    // The probe as a desktop program on the test's X server. The session bus
    // address leads nowhere: with none set, the accessibility bridge's D-Bus
    // library would start a bus of its own that outlives the test.
    QProcessEnvironment onDisplay() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display->name());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + noBus.filePath(QStringLiteral("none")));
        return environment;
    }

    void requireDisplay() { SKIP_WITHOUT_X_SERVER(*display); }

  private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("MNEVOLA_PROBE").isEmpty());
        display = std::make_unique<VirtualDisplay>();
    }
    void cleanupTestCase() { display.reset(); }

    void closingEndsQuietly_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("standing"); // where the game stood at the close
        const QStringList ways = {QStringLiteral("esc"), QStringLiteral("close-box")};
        const QList<std::pair<const char*, const char*>> phases = {
            {"rest", "display 点击开始, waits under way 0"},
            {"digits", "display \\d, waits under way 1"},
            {"question", "display \\d+[-+]\\d+=\\?, waits under way 0"},
            {"recall", "display 第6个数字正确, waits under way 0"},
            {"first-pause", "display 本轮挑战成功, waits under way 1"},
            {"second-pause", "display 开始下一轮, waits under way 1"},
            {"nested-start", "display \\d, waits under way 2"},
            {"start-in-pause", "display \\d, waits under way 2"},
        };
        for (const QString& way : ways) {
            for (const auto& [phase, standing] : phases) {
                QTest::addRow("%s during %s", qPrintable(way), phase)
                    << way << QString::fromLatin1(phase) << QString::fromUtf8(standing);
            }
        }
    }
    // Closing MainWindow in any phase of the game, by Esc or the close box,
    // ends the program at once with code 0, the sequence released once, no box.
    void closingEndsQuietly() {
        requireDisplay();
        QFETCH(QString, way);
        QFETCH(QString, phase);
        QFETCH(QString, standing);
        const ProbeRun run = runProbe(way + QLatin1Char(':') + phase, onDisplay());
        checkQuietEnd(run);
        QCOMPARE(boxes(run), QStringList());
        const QRegularExpression reached(QStringLiteral("^closing: ") + standing +
                                         QLatin1Char('$'));
        QVERIFY2(run.lines.indexOf(reached) >= 0, qPrintable(output(run)));
        QVERIFY2(run.milliseconds < 10000, qPrintable(QString::number(run.milliseconds)));
    }

    void closingInARealWaitEndsPromptly_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("standing");
        QTest::addColumn<int>("waitLeft"); // milliseconds of the wait still to run at the close
        const QList<std::tuple<const char*, const char*, int>> waits = {
            {"digits", "display \\d", 1000},
            {"first-pause", "display 本轮挑战成功", 2000},
            {"second-pause", "display 开始下一轮", 2000},
        };
        for (const char* way : {"esc", "close-box"}) {
            for (const auto& [phase, standing, waitLeft] : waits) {
                QTest::addRow("%s during %s", way, phase)
                    << QString::fromLatin1(way) << QString::fromLatin1(phase)
                    << QString::fromUtf8(standing) << waitLeft;
            }
        }
    }
    // Closing MainWindow inside the program's real timed wait, in a digit's
    // second and in either pause after a completed round, ends the program
    // right away with code 0, the sequence released once, no box.
    void closingInARealWaitEndsPromptly() {
        requireDisplay();
        QFETCH(QString, way);
        QFETCH(QString, phase);
        QFETCH(QString, standing);
        QFETCH(int, waitLeft);
        const ProbeRun run =
            runProbe({way + QLatin1Char(':') + phase, QStringLiteral("real-waits")}, onDisplay());
        checkQuietEnd(run);
        QCOMPARE(boxes(run), QStringList());
        // No wait of the fast clock under way: the close came in a real one.
        const QRegularExpression reached(QStringLiteral("^closing: ") + standing +
                                         QStringLiteral(", waits under way 0$"));
        QVERIFY2(run.lines.indexOf(reached) >= 0, qPrintable(output(run)));
        // The close comes a few milliseconds into the wait. Room for a machine
        // that stalls, still well under the rest of the wait.
        QVERIFY2(run.afterClosing >= 0 && run.afterClosing < waitLeft / 2 + 200,
                 qPrintable(QString::number(run.afterClosing)));
    }

    void scoreBoxHoldsMainWindow_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close-box";
    }
    // While the score box is open MainWindow cannot be closed: the window
    // manager's close request is refused, and Esc goes to the box, which it
    // dismisses. MainWindow closes normally afterwards.
    void scoreBoxHoldsMainWindow() {
        requireDisplay();
        QFETCH(QString, way);
        const ProbeRun run = runProbe(way + QStringLiteral(":score-box"), onDisplay());
        checkQuietEnd(run);
        QCOMPARE(boxes(run),
                 QStringList{QStringLiteral("box: 本次成绩|0|0分！！！\\n认真答题啊！！")});
        QVERIFY2(run.lines.contains(
                     QStringLiteral("MainWindow after a close with the score box open: open")),
                 qPrintable(output(run)));
    }

    // The working directory is the executable's folder.
    void workingDirectoryIsTheProgramsFolder() {
        const ProbeRun run = runProbe(QStringLiteral("esc:rest"));
        const QString folder = QFileInfo(qEnvironmentVariable("MNEVOLA_PROBE")).absolutePath();
        QVERIFY2(run.lines.contains(QStringLiteral("cwd: ") + folder), qPrintable(output(run)));
    }

    // Each fatal error shows its box, over MainWindow while that is shown,
    // and ends with -1, the exit callbacks dropped unrun.
    void fatalErrors_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("owner");
        const QString head = QStringLiteral("运行时出错!\n\n");
        QTest::newRow("index above 40")
            << "index-above" << head + "错误代码：1\n\n错误信息：数组成员引用下标超出定义范围\n"
            << "MainWindow";
        QTest::newRow("index below 1")
            << "index-below" << head + "错误代码：4\n\n错误信息：数组成员引用下标必须大于等于1\n"
            << "MainWindow";
        QTest::newRow("no memory")
            << "allocation" << head + "错误信息：分配 4611686018427387904 字节内存失败!\n"
            << "MainWindow";
        QTest::newRow("text of a gone window")
            << "text-after-close" << head + "错误信息：指定窗口尚未载入\n"
            << "none";
        QTest::newRow("font of a gone window")
            << "font-after-close" << head + "错误信息：指定窗口尚未载入\n"
            << "none";
        QTest::newRow("focus in a gone window")
            << "focus-after-close" << head + "错误信息：指定窗口或窗口组件不存在或尚未载入\n"
            << "none";
    }
    void fatalErrors() {
        QFETCH(QString, scenario);
        QFETCH(QString, text);
        QFETCH(QString, owner);
#if defined(__SANITIZE_ADDRESS__)
        if (scenario == QLatin1String("allocation")) {
            QSKIP("AddressSanitizer aborts on an impossible allocation instead of failing it");
        }
#endif
        const ProbeRun run = runProbe(scenario);
        QCOMPARE(run.exitCode, 255);
        const QStringList shown = boxes(run);
        QCOMPARE(shown.size(), 1);
        // The stop icon, and every line break as the box shows it.
        QCOMPARE(shown.front(), QStringLiteral("box: 错误|3|") + text.replace('\n', "\\n"));
        QVERIFY2(run.lines.contains(QStringLiteral("box owner: ") + owner),
                 qPrintable(output(run)));
        QVERIFY(!run.lines.contains(QStringLiteral("exit callbacks ran")));
        QVERIFY(!run.lines.contains(QStringLiteral("released: yes")));
    }

    // Behind the error box no event reaches the game: a click on 开始 starts
    // no round. A second error opens no second box; the one box's OK ends
    // the program with -1.
    void errorBoxStandsAlone() {
        requireDisplay();
        const ProbeRun run = runProbe(QStringLiteral("behind-error-box"), onDisplay());
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(boxes(run).size(), 1);
        QVERIFY2(run.lines.contains(QStringLiteral("display behind the error box: 点击开始")),
                 qPrintable(output(run)));
    }

    // With every descriptor taken before the error, the error box still
    // shows on the X server as it draws itself.
    void errorBoxDrawsWithoutDescriptors() {
        requireDisplay();
        const ProbeRun run = runProbe(QStringLiteral("error-without-descriptors"), onDisplay());
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(boxes(run).size(), 1);
        QVERIFY2(run.lines.contains(QStringLiteral("error box drawn: yes")),
                 qPrintable(output(run)));
    }
};

QTEST_MAIN(ShutdownTest)
#include "ShutdownTest.moc"
