// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game started where it has no display to open: none named, an X display
// that no server runs, a Wayland socket that no compositor listens on. It
// says in one line which display it could not open and how to run it under
// a virtual one, and exits with code 1; the toolkit alone aborts (a core
// dump) with its advice to reinstall.

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// An X display number that no server holds: no socket, no lock file.
QString freeXDisplay() {
    for (int number = 100;; ++number) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(number);
        if (!QFileInfo::exists(socket) && !QFileInfo::exists(lock)) {
            return QStringLiteral(":%1").arg(number);
        }
    }
}

// A socket file that was bound and closed: connecting to it is refused.
bool makeDeadSocket(const QString& path) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
    const bool bound = bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(descriptor);
    return bound;
}

bool waylandPluginInstalled() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/platforms/libqwayland-generic.so"));
}

} // namespace

class NoDisplayTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;

  private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("MNEVOLA_GAME").isEmpty());
        QVERIFY(makeDeadSocket(runtime.filePath(QStringLiteral("wayland-dead"))));
    }

    void missingDisplayIsNamed_data() {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: not set
        QTest::addColumn<QString>("x");        // DISPLAY; empty: not set
        QTest::addColumn<QString>("wayland");  // WAYLAND_DISPLAY; empty: not set
        QTest::addColumn<QString>("named");    // what the line says of the display
        QTest::newRow("no display set") << ""
                                        << ""
                                        << ""
                                        << "(DISPLAY is not set)";
        const QString dead = freeXDisplay();
        QTest::newRow("X display with no server")
            << "" << dead << "" << QStringLiteral("the X display \"%1\"").arg(dead);
        QTest::newRow("dead Wayland socket") << "wayland"
                                             << ""
                                             << "wayland-dead"
                                             << "the Wayland display \"wayland-dead\"";
    }
    // One line on standard error, naming the display and xvfb-run, and exit
    // code 1 instead of an abort.
    void missingDisplayIsNamed() {
        QFETCH(QString, platform);
        QFETCH(QString, x);
        QFETCH(QString, wayland);
        QFETCH(QString, named);
        if (platform == QLatin1String("wayland") && !waylandPluginInstalled()) {
            QSKIP("Qt's Wayland platform is not installed");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        const std::pair<const char*, QString> settings[] = {
            {"QT_QPA_PLATFORM", platform}, {"DISPLAY", x}, {"WAYLAND_DISPLAY", wayland}};
        for (const auto& [variable, value] : settings) {
            if (!value.isEmpty()) {
                environment.insert(QString::fromLatin1(variable), value);
            }
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(qEnvironmentVariable("MNEVOLA_GAME"), {});
        QVERIFY(game.waitForFinished(20000));
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        QVERIFY2(game.exitStatus() == QProcess::NormalExit, qPrintable(said));
        QCOMPARE(game.exitCode(), 1);
        const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.front().contains(named), qPrintable(said));
        QVERIFY2(lines.front().contains(QStringLiteral("xvfb-run -a mnevola")), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "NoDisplayTest.moc"
