// Without a font that has the game's Chinese characters every text shows as
// boxes: the game says so at start, in one line naming the packages that
// bring one, and goes on. With the machine's fonts it says nothing of fonts,
// also where it has too little memory to open them.
// The game runs on an X server of the test's own: its rules window up shows
// that the start, and the check, is over.

#include "support/GameProcess.h"
#include "support/VirtualDisplay.h"
#include "support/Xdotool.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <sys/resource.h>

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

const QString kMissingFontAdvice = QStringLiteral("install fonts-wqy-microhei or fonts-noto-cjk");

} // namespace

class ChineseFontTest : public QObject {
    Q_OBJECT

    QTemporaryDir latinFonts;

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
        if (display.name().isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("no X server could be started here: ") +
                             display.failure()));
        }
        QProcessEnvironment fonts;
        if (latinOnly) {
            fonts.insert(QStringLiteral("FONTCONFIG_FILE"),
                         latinFonts.filePath(QStringLiteral("fonts.conf")));
        }
        QProcess game;
        startGame(game, display.name(), fonts);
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

    // Under an address-space limit (`ulimit -v`) too small to map the
    // Chinese font, the toolkit opens another font in its place: the game
    // cannot tell, and says nothing of fonts. Where a limit falls between the
    // toolkit's own start and that mapping depends on the sizes of the
    // libraries, so the game starts under each of a range of limits, a few
    // at a time; each has its say at once, before any window.
    void nothingSaidWithoutMemory() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves more address space than any such limit");
#endif
        VirtualDisplay display;
        if (display.name().isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("no X server could be started here: ") +
                             display.failure()));
        }
        constexpr int kAtOnce = 6;
        QStringList said;
        for (int first = 76; first <= 120; first += 2 * kAtOnce) {
            std::vector<std::unique_ptr<QProcess>> games;
            for (int mebibytes = first; mebibytes < first + 2 * kAtOnce; mebibytes += 2) {
                auto& game = games.emplace_back(std::make_unique<QProcess>());
                const rlim_t limit = rlim_t(mebibytes) << 20;
                game->setChildProcessModifier([limit] {
                    const rlimit addressSpace{limit, limit};
                    setrlimit(RLIMIT_AS, &addressSpace);
                });
                startGame(*game, display.name());
            }
            QTest::qWait(4000);
            for (const auto& game : games) {
                gameEnds(*game, 0);
                said << QString::fromLocal8Bit(game->readAllStandardError());
            }
        }
        const QString all = said.join(QLatin1Char('\n'));
        QVERIFY2(!all.contains(kMissingFontAdvice), qPrintable(all));
    }
};

QTEST_GUILESS_MAIN(ChineseFontTest)
#include "ChineseFontTest.moc"
