// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game (start, a completed round, a wrong entry, the score box, Esc)
// in a process of its own leaves no leak behind: under LeakSanitizer in the
// sanitizer build, under valgrind's memcheck otherwise. Neither needs a
// suppression for the toolkit or the font library: what Qt and fontconfig
// keep until exit stays reachable from their globals. Memcheck's one
// suppression is for the C library's dynamic loader (see the file).

#include <QProcess>
#include <QTest>

namespace {

struct Checked {
    int exitCode;
    QString output;
    QString diagnostics;
};

Checked runWholeGame() {
    const QString probe = qEnvironmentVariable("MNEVOLA_PROBE");
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#if defined(__SANITIZE_ADDRESS__)
    // The suite runs with leak detection off; later options win.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":detect_leaks=1"));
    game.setProcessEnvironment(environment);
    game.start(probe, {QStringLiteral("whole-game")});
#else
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral("valgrind"),
               {QStringLiteral("--quiet"), QStringLiteral("--leak-check=full"),
                QStringLiteral("--show-leak-kinds=definite,indirect"),
                QStringLiteral("--errors-for-leak-kinds=definite,indirect"),
                QStringLiteral("--error-exitcode=99"),
                QStringLiteral("--suppressions=" MNEVOLA_MEMCHECK_SUPPRESSIONS), probe,
                QStringLiteral("whole-game")});
#endif
    game.waitForFinished(120000);
    return {game.exitCode(), QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
}

} // namespace

class LeakTest : public QObject {
    Q_OBJECT

  private slots:
    // Every block the program allocates is freed or still reachable at exit,
    // and the game was played to its end.
    void wholeGameLeaksNothing() {
        const Checked run = runWholeGame();
        QVERIFY2(run.exitCode == 0, qPrintable(run.diagnostics));
        QVERIFY2(run.output.contains(QStringLiteral("box: 本次成绩|0|你的成绩是6分")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("released: yes")), qPrintable(run.output));
    }
};

QTEST_GUILESS_MAIN(LeakTest)
#include "LeakTest.moc"
