// The program's end, in a process of its own: the exit code, the exit
// callbacks and the error box, for a normal close, a close in the middle of
// a round, and each fatal error.

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

struct ProbeRun {
    int exitCode;
    QStringList lines;
    qint64 milliseconds;
};

ProbeRun runProbe(const QString& scenario) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    probe.start(qEnvironmentVariable("MNEVOLA_PROBE"), {scenario});
    probe.waitForFinished(30000);
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    return {probe.exitCode(), output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), clock.elapsed()};
}

QStringList boxes(const ProbeRun& run) {
    return run.lines.filter(QRegularExpression(QStringLiteral("^box: ")));
}

} // namespace

class ShutdownTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariable("MNEVOLA_PROBE").isEmpty()); }

    // Closing MainWindow, at rest or in any phase of a round, ends the
    // program at once with code 0, the sequence released, no error box.
    void closingEndsQuietly_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("atMost"); // milliseconds for the whole run
        QTest::newRow("Esc at rest") << "close" << 5000;
        QTest::newRow("close button at rest") << "close-button" << 5000;
        QTest::newRow("during the digits") << "close-during-digits" << 5000;
        QTest::newRow("during a nested start") << "close-during-nested-start" << 6000;
        QTest::newRow("during the first pause") << "close-during-pause" << 5000;
        QTest::newRow("during the second pause") << "close-during-second-pause" << 5000;
    }
    void closingEndsQuietly() {
        QFETCH(QString, scenario);
        QFETCH(int, atMost);
        const ProbeRun run = runProbe(scenario);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(boxes(run), QStringList());
        QCOMPARE(run.lines.count(QStringLiteral("exit callbacks ran")), 1);
        QVERIFY(run.lines.contains(QStringLiteral("released: yes")));
        QVERIFY2(run.milliseconds < atMost, qPrintable(QString::number(run.milliseconds)));
    }

    // The working directory is the executable's folder.
    void workingDirectoryIsTheProgramsFolder() {
        const ProbeRun run = runProbe(QStringLiteral("close"));
        const QString folder = QFileInfo(qEnvironmentVariable("MNEVOLA_PROBE")).absolutePath();
        QVERIFY2(run.lines.contains(QStringLiteral("cwd: ") + folder),
                 qPrintable(run.lines.join(QLatin1Char('\n'))));
    }

    // Each fatal error shows its box and ends with -1, the exit callbacks
    // dropped unrun.
    void fatalErrors_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("text");
        const QString head = QStringLiteral("运行时出错!\n\n");
        QTest::newRow("index above 40")
            << "index-above" << head + "错误代码：1\n\n错误信息：数组成员引用下标超出定义范围\n";
        QTest::newRow("index below 1")
            << "index-below" << head + "错误代码：4\n\n错误信息：数组成员引用下标必须大于等于1\n";
        QTest::newRow("no memory")
            << "allocation" << head + "错误信息：分配 4611686018427387904 字节内存失败!\n";
        QTest::newRow("text of a gone window")
            << "text-after-close" << head + "错误信息：指定窗口尚未载入\n";
        QTest::newRow("font of a gone window")
            << "font-after-close" << head + "错误信息：指定窗口尚未载入\n";
        QTest::newRow("focus in a gone window")
            << "focus-after-close" << head + "错误信息：指定窗口或窗口组件不存在或尚未载入\n";
    }
    void fatalErrors() {
        QFETCH(QString, scenario);
        QFETCH(QString, text);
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
        QVERIFY(!run.lines.contains(QStringLiteral("exit callbacks ran")));
        QVERIFY(!run.lines.contains(QStringLiteral("released: yes")));
    }
};

QTEST_MAIN(ShutdownTest)
#include "ShutdownTest.moc"
