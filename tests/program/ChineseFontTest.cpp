// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a font that has the game's Chinese characters every text shows as
// boxes: the game says so at start, in one line naming the packages that
// bring one, and goes on. With the machine's fonts it says nothing of fonts,
// nor where it has too little memory to open the Chinese font and so cannot
// tell.
// The game runs on an X server of the test's own: its rules window up shows
// that the start, and the check, is over.

#include "support/GameProcess.h"
#include "support/VirtualDisplay.h"
#include "support/Xdotool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

constexpr char kLatinFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char kChineseFont[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The game's address space under `ulimit -v`: room for all it needs, and
// too little to map a font file of twice that.
constexpr qint64 kAddressSpace = qint64(1) << 30;
constexpr qint64 kOversizedFont = 2 * kAddressSpace;

const QString kMissingFontAdvice = QStringLiteral("install fonts-wqy-microhei or fonts-noto-cjk");

// A fontconfig set-up whose one font folder holds copies of the fonts, its
// cache made beforehand by fc-cache; a font copy given a size is padded to it
// (sparse, nothing read there). Its fonts.conf, or empty when it fails.
QString writeFonts(const QTemporaryDir& folder,
                   const std::vector<std::pair<const char*, qint64>>& fonts) {
    const QString fontFolder = folder.filePath(QStringLiteral("fonts"));
    if (!QDir().mkdir(fontFolder)) {
        return {};
    }
    for (const auto& [font, size] : fonts) {
        QFile copy(fontFolder + QLatin1Char('/') + QFileInfo(QString::fromLatin1(font)).fileName());
        if (!QFile::copy(QString::fromLatin1(font), copy.fileName()) ||
            (size > 0 && !copy.resize(size))) {
            return {};
        }
    }
    const QString configPath = folder.filePath(QStringLiteral("fonts.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        return {};
    }
    config.write("<?xml version=\"1.0\"?>\n"
                 "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                 "<fontconfig><dir>" +
                 QFile::encodeName(fontFolder) + "</dir><cachedir>" +
                 QFile::encodeName(folder.filePath(QStringLiteral("cache"))) +
                 "</cachedir></fontconfig>\n");
    config.close();
    QProcess cache;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), configPath);
    cache.setProcessEnvironment(environment);
    cache.start(QStringLiteral("fc-cache"), {});
    if (!cache.waitForFinished(60000) || cache.exitCode() != 0) {
        return {};
    }
    return configPath;
}

} // namespace

class ChineseFontTest : public QObject {
    Q_OBJECT

    QTemporaryDir latinFonts;
    QTemporaryDir oversizedChineseFont;

  private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariable("MNEVOLA_GAME").isEmpty()); }

    void missingFontIsSaid_data() {
        QTest::addColumn<QString>("fonts");       // a fontconfig set-up; empty for the machine's
        QTest::addColumn<qint64>("addressSpace"); // in bytes; 0 for no limit
        QTest::addColumn<int>("lines");           // how many lines say that a font is missing
        const QString latinOnly = writeFonts(latinFonts, {{kLatinFont, 0}});
        QVERIFY2(!latinOnly.isEmpty(), kLatinFont);
        QTest::newRow("only a Latin font") << latinOnly << qint64(0) << 1;
        QTest::newRow("the machine's fonts") << QString() << qint64(0) << 0;
        // The toolkit cannot map the Chinese font and opens the Latin one in
        // its place: the game cannot tell, and says nothing.
        const QString oversized =
            writeFonts(oversizedChineseFont, {{kLatinFont, 0}, {kChineseFont, kOversizedFont}});
        QVERIFY2(!oversized.isEmpty(), kChineseFont);
        QTest::newRow("a Chinese font too large for the address space")
            << oversized << kAddressSpace << 0;
    }
    // The line about the missing font, once, only where no font has the
    // characters; the game starts either way.
    void missingFontIsSaid() {
        QFETCH(QString, fonts);
        QFETCH(qint64, addressSpace);
        QFETCH(int, lines);
#if defined(__SANITIZE_ADDRESS__)
        if (addressSpace > 0) {
            QSKIP("AddressSanitizer reserves more address space than any such limit");
        }
#endif
        VirtualDisplay display;
        SKIP_WITHOUT_X_SERVER(display);
        QProcessEnvironment fontSetUp;
        if (!fonts.isEmpty()) {
            fontSetUp.insert(QStringLiteral("FONTCONFIG_FILE"), fonts);
        }
        QProcess game;
        if (addressSpace > 0) {
            game.setChildProcessModifier([addressSpace] {
                const rlimit limit{rlim_t(addressSpace), rlim_t(addressSpace)};
                setrlimit(RLIMIT_AS, &limit);
            });
        }
        startGame(game, display.name(), fontSetUp);
        const bool started = xdotool::waitForWindow(display.name(), QStringLiteral("说明"), 20000);
        gameEnds(game, 0);
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        QVERIFY2(started, qPrintable(said));
        const QStringList missing = said.split(QLatin1Char('\n')).filter(kMissingFontAdvice);
        QVERIFY2(missing.size() == lines, qPrintable(said));
        if (lines > 0) {
            QVERIFY2(missing.front().startsWith(QStringLiteral("mnevola: no installed font")),
                     qPrintable(said));
        }
    }
};

QTEST_GUILESS_MAIN(ChineseFontTest)
#include "ChineseFontTest.moc"
