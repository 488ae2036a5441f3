// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a font that has the game's Chinese characters every text shows as
// boxes: the game says so at start, in one line naming the packages that
// bring one, and goes on. With the machine's fonts it says nothing of fonts.
// The game runs on an X server of the test's own: its rules window up shows
// that the start, and the check, is over.

#include "support/VirtualDisplay.h"
#include "support/Xdotool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char kLatinFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A fontconfig set-up whose one font folder holds one Latin font.
bool writeLatinOnlyFonts(const QTemporaryDir& folder) {
    if (!QFile::copy(QString::fromLatin1(kLatinFont),
                     folder.filePath(QStringLiteral("DejaVuSans.ttf")))) {
        return false;
    }
    QFile config(folder.filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly)) {
        return false;
    }
    config.write("<?xml version=\"1.0\"?>\n"
                 "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                 "<fontconfig><dir>" +
                 QFile::encodeName(folder.path()) + "</dir></fontconfig>\n");
    return true;
}

} // namespace

class ChineseFontTest : public QObject {
    Q_OBJECT

    QTemporaryDir latinFonts;
    QTemporaryDir noBus;

  private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("MNEVOLA_GAME").isEmpty());
        QVERIFY2(writeLatinOnlyFonts(latinFonts), kLatinFont);
    }

    void missingFontIsSaid_data() {
        QTest::addColumn<bool>("latinOnly");
        QTest::addColumn<int>("lines"); // how many lines say that a font is missing
        QTest::newRow("only a Latin font") << true << 1;
        QTest::newRow("the machine's fonts") << false << 0;
    }
    // The line about the missing font, once, only where no font has the
    // characters; the game starts either way.
    void missingFontIsSaid() {
        QFETCH(bool, latinOnly);
        QFETCH(int, lines);
        VirtualDisplay display;
        SKIP_WITHOUT_X_SERVER(display);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + noBus.filePath(QStringLiteral("none")));
        if (latinOnly) {
            environment.insert(QStringLiteral("FONTCONFIG_FILE"),
                               latinFonts.filePath(QStringLiteral("fonts.conf")));
        }
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(qEnvironmentVariable("MNEVOLA_GAME"), {});
        const bool started = xdotool::waitForWindow(display.name(), QStringLiteral("说明"), 20000);
        game.kill();
        game.waitForFinished();
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        QVERIFY2(started, qPrintable(said));
        const QStringList missing =
            said.split(QLatin1Char('\n'))
                .filter(QStringLiteral("install fonts-wqy-microhei or fonts-noto-cjk"));
        QVERIFY2(missing.size() == lines, qPrintable(said));
        if (lines > 0) {
            QVERIFY2(missing.front().startsWith(QStringLiteral("mnevola: no installed font")),
                     qPrintable(said));
        }
    }
};

QTEST_GUILESS_MAIN(ChineseFontTest)
#include "ChineseFontTest.moc"
