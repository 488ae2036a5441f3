// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ChildRun.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The flag marks a child run; only whether it is set counts, not its value.
const QString kChildFlag = QStringLiteral("MNEVOLA_CHILD_RUN");

// Starts from the test's own environment, so each child gets the same paths and variables as its
// parent.
QProcessEnvironment childBase(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These scale, dpi and theme settings, and the config home, are dropped so that only `extra`
    // can set them in the child.
    for (const char* setting :
         {"QT_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS",
          "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "XDG_CONFIG_HOME"}) {
        environment.remove(QString::fromLatin1(setting));
    }
    environment.insert(kChildFlag, QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    // A session bus that leads nowhere: with none set, the accessibility
    // bridge's D-Bus library would start a bus of its own that outlives the
    // test.
    static const QTemporaryDir noBus;
    // The folder is static, so it lasts as long as the test program and every child gets the same
    // path, which names a file nothing here creates.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + noBus.filePath(QStringLiteral("none")));
    return environment;
}

} // namespace

bool isChildRun() {
    return qEnvironmentVariableIsSet(qPrintable(kChildFlag));
}

// `extra` is inserted last, so it overrides anything `childBase` set. The child is this same
// executable run with no arguments, so it runs all its checks.
bool childPasses(const QString& display, const QProcessEnvironment& extra) {
    QProcessEnvironment environment = childBase(display);
    environment.insert(extra);
    QProcess child;
    // Merged channels let `readAll` hand on both the child's output and its errors.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    // A child still running after 60 seconds is killed and then counts as failed, because a killed
    // child has not exited normally.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    // `QTest::qExec` returns the number of failed checks, so any exit code but 0 is a failure.
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed) {
        qWarning().noquote() << QString::fromUtf8(child.readAll());
    }
    return passed;
}

// Replaces the root window's whole RESOURCE_MANAGER string, so any resources set there before are
// lost; 144 writes "Xft.dpi:\t144\n". Only a toolkit started afterwards sees it.
bool setXftDpi(const QString& display, int dotsPerInch) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-display"), display, QStringLiteral("-root"), QStringLiteral("-f"),
                 QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"), QStringLiteral("-set"),
                 QStringLiteral("RESOURCE_MANAGER"),
                 QStringLiteral("Xft.dpi:\t%1\n").arg(dotsPerInch)});
    return xprop.waitForFinished(10000) && xprop.exitCode() == 0;
}
