// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game (start, a completed round, a wrong entry, the score box, Esc)
// on a real X server with the accessibility bus up writes no file and reaches
// nothing but the display and the two D-Bus buses, as strace sees it.
//
// Run it inside a session bus: dbus-run-session -- NothingWrittenTest.
//
// What the toolkit does that is let through, each because it writes nothing:
// - mkdir of $XDG_RUNTIME_DIR failing with EEXIST: Qt makes sure the runtime
//   folder exists (and would make one under /tmp, were none set, as on a bare
//   console; a desktop session always sets it, and so does this test);
// - SysV shared memory: Qt tries MIT-SHM with the X server; no file.
// The font library writes its cache files when the system's font cache is
// out of date (fontconfig decides that inside the first text drawn, and the
// program cannot keep it from it): that is let through in fontconfig's cache
// folders only, /var/cache/fontconfig (where root writes) and the user's.

#include "support/VirtualDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The syscalls that write to the file system or reach another process.
const QString kTraced = QStringLiteral(
    "open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,"
    "link,linkat,symlink,symlinkat,truncate,chmod,fchmodat,chown,lchown,fchownat,mknod,mknodat,"
    "utimensat,socket,socketpair,connect,bind,listen,accept,accept4,sendto,sendmsg");

const QRegularExpression kWriteFlags(QStringLiteral("O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND"));

// How strace writes a connect to the sockets of a D-Bus address
// ("unix:path=/tmp/dbus-x,guid=...;...").
QStringList busSockets(const QString& address) {
    QStringList sockets;
    static const QRegularExpression entry(QStringLiteral("(path|abstract)=([^,;]+)"));
    for (const QRegularExpressionMatch& match : entry.globalMatch(address)) {
        const QString at = match.captured(1) == QLatin1String("abstract") ? "@" : "";
        sockets << QStringLiteral("sun_path=%1\"%2\"").arg(at, match.captured(2));
    }
    return sockets;
}

// How strace writes a connect to the X server: its local socket, abstract or
// not, or loopback TCP.
QStringList displaySockets(const QString& display) {
    const QString number = display.section(QLatin1Char(':'), -1);
    if (display.startsWith(QLatin1String("127.0.0.1:"))) {
        return {QStringLiteral("sin_port=htons(%1), sin_addr=inet_addr(\"127.0.0.1\")")
                    .arg(6000 + number.toInt())};
    }
    const QString path = QStringLiteral("/tmp/.X11-unix/X") + number;
    return {QStringLiteral("sun_path=@\"%1\"").arg(path),
            QStringLiteral("sun_path=\"%1\"").arg(path)};
}

QString firstPath(const QString& call) {
    static const QRegularExpression path(QStringLiteral("\"([^\"]*)\""));
    return path.match(call).captured(1);
}

} // namespace

class NothingWrittenTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    std::unique_ptr<VirtualDisplay> display;
    QProcess accessibilityBus;
    QString runtimeFolder;
    QStringList fontCaches;
    QStringList reachable; // the sockets a connect may reach, as strace writes them

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display->name());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), scratch.filePath("cache"));
        return environment;
    }

    static QString busCall(const QStringList& call) {
        QProcess send;
        send.start(
            QStringLiteral("dbus-send"),
            QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply=literal")} +
                call);
        send.waitForFinished(10000);
        return send.exitCode() == 0 ? QString::fromUtf8(send.readAllStandardOutput()).trimmed()
                                    : QString();
    }

    // The accessibility bus, started as a desktop session starts it; returns
    // its address. Asked only once the launcher owns its name: an earlier
    // question would have the session bus start another launcher, one that
    // knows nothing of this test's display and runtime folder.
    QString startAccessibilityBus() {
        accessibilityBus.setProcessEnvironment(environment());
        accessibilityBus.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                               {QStringLiteral("--launch-immediately")});
        const QStringList owned = {QStringLiteral("--dest=org.freedesktop.DBus"),
                                   QStringLiteral("/org/freedesktop/DBus"),
                                   QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                                   QStringLiteral("string:org.a11y.Bus")};
        for (int attempt = 0; attempt < 100 && !busCall(owned).endsWith(QLatin1String("true"));
             ++attempt) {
            QTest::qWait(100);
        }
        return busCall({QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                        QStringLiteral("org.a11y.Bus.GetAddress")});
    }

    // Every traced call of the game, one per line, from all its threads.
    QStringList traceWholeGame() {
        const QString prefix = scratch.filePath(QStringLiteral("trace/call"));
        QDir().mkpath(scratch.filePath(QStringLiteral("trace")));
        QProcessEnvironment game = environment();
        game.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        game.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QProcess strace;
        strace.setProcessEnvironment(game);
        strace.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -ff: a file per thread, so that no call is split across lines.
        strace.start(QStringLiteral("strace"),
                     {QStringLiteral("-ff"), QStringLiteral("-qq"), QStringLiteral("-s"),
                      QStringLiteral("4096"), QStringLiteral("-o"), prefix, QStringLiteral("-e"),
                      QStringLiteral("trace=") + kTraced, qEnvironmentVariable("MNEVOLA_PROBE"),
                      QStringLiteral("whole-game")});
        strace.waitForFinished(60000);
        const QString output = QString::fromUtf8(strace.readAllStandardOutput());
        if (strace.exitCode() != 0 || !output.contains(QStringLiteral("box: 本次成绩"))) {
            qWarning("%s", qPrintable(output));
            return {};
        }
        QStringList calls;
        const QDir traces(scratch.filePath(QStringLiteral("trace")));
        for (const QString& name : traces.entryList(QDir::Files)) {
            QFile file(traces.filePath(name));
            file.open(QIODevice::ReadOnly);
            calls << QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        return calls;
    }

    bool inFontCache(const QString& call) const {
        const QString path = firstPath(call);
        return std::any_of(fontCaches.begin(), fontCaches.end(), [&path](const QString& folder) {
            return path.startsWith(folder + QLatin1Char('/'));
        });
    }

    // Why the call is a fault, or nothing when it is fine.
    QString fault(const QString& call) const {
        const QString name = call.section(QLatin1Char('('), 0, 0);
        if (name == QLatin1String("open") || name == QLatin1String("openat") ||
            name == QLatin1String("openat2") || name == QLatin1String("creat")) {
            const bool writes = name == QLatin1String("creat") || call.contains(kWriteFlags);
            return writes && !inFontCache(call) ? QStringLiteral("opens a file for writing")
                                                : QString();
        }
        if (name == QLatin1String("socket")) {
            const bool local = call.startsWith(QLatin1String("socket(AF_UNIX,"));
            const bool displayOverTcp = call.startsWith(QLatin1String("socket(AF_INET,")) &&
                                        display->name().startsWith(QLatin1String("127.0.0.1:"));
            return local || displayOverTcp ? QString() : QStringLiteral("opens a network socket");
        }
        if (name == QLatin1String("socketpair")) {
            return {}; // a pipe between the program's own threads
        }
        if (name == QLatin1String("connect")) {
            for (const QString& socket : reachable) {
                if (call.contains(socket)) {
                    return {};
                }
            }
            return QStringLiteral("reaches beyond the display and the buses");
        }
        if (name == QLatin1String("sendto") || name == QLatin1String("sendmsg")) {
            // Only on connected sockets: no address of its own.
            return call.contains(QLatin1String("sa_family")) ? QStringLiteral("sends to an address")
                                                             : QString();
        }
        if (name == QLatin1String("mkdir") && firstPath(call) == runtimeFolder &&
            call.endsWith(QLatin1String("EEXIST (File exists)"))) {
            return {};
        }
        if (name == QLatin1String("utimensat") && !call.contains(QLatin1Char('"'))) {
            return {}; // on an open file, already judged when it was opened
        }
        return inFontCache(call) ? QString() : QStringLiteral("changes the file system");
    }

  private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("MNEVOLA_PROBE").isEmpty());
        QVERIFY2(!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty(),
                 "run inside a session bus: dbus-run-session -- NothingWrittenTest");
        display = std::make_unique<VirtualDisplay>();
        SKIP_WITHOUT_X_SERVER(*display);
        runtimeFolder = scratch.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtimeFolder));
        QFile::setPermissions(runtimeFolder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        fontCaches << QStringLiteral("/var/cache/fontconfig")
                   << scratch.filePath(QStringLiteral("cache/fontconfig"))
                   << QDir::homePath() + QStringLiteral("/.fontconfig");
        const QString accessibilityAddress = startAccessibilityBus();
        QVERIFY2(!accessibilityAddress.isEmpty(), "the accessibility bus did not start");
        reachable << displaySockets(display->name())
                  << busSockets(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"))
                  << busSockets(accessibilityAddress);
    }

    void cleanupTestCase() {
        accessibilityBus.terminate();
        accessibilityBus.waitForFinished(5000);
        display.reset();
    }

    // No call of the whole game writes a file or reaches another machine or
    // another program than the X server and the two buses.
    void wholeGameWritesNothingAndReachesNothing() {
        const QStringList calls = traceWholeGame();
        QVERIFY2(!calls.isEmpty(), "the game was not played to its end under strace");
        QStringList faults;
        for (const QString& call : calls) {
            if (const QString why = fault(call); !why.isEmpty()) {
                faults << why + QStringLiteral(": ") + call;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(NothingWrittenTest)
#include "NothingWrittenTest.moc"
