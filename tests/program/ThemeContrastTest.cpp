// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the main window, the rules window and the score box reads on
// its own background (a WCAG contrast of at least 4.5:1) under the light
// default and under real dark themes, measured from what the X server shows;
// on the light face the display keeps its black text and white raised edge.
//
// The theme is read once, when the toolkit starts, so the test runs itself
// again for each theme, as a child on the test's X server.

#include "game/RoundStart.h"
#include "game/ScoreReport.h"
#include "platform/services/Services.h"
#include "support/ChildRun.h"
#include "support/MessageBoxWatcher.h"
#include "support/ProgramOnScreen.h"
#include "support/ScreenInk.h"
#include "support/Themes.h"
#include "support/VirtualDisplay.h"
#include "ui/AnswerBox.h"
#include "ui/Contrast.h"
#include "ui/Label.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kExpectedFace = QStringLiteral("MNEVOLA_EXPECT_FACE");
const QString kForcedPalette = QStringLiteral("MNEVOLA_TEST_PALETTE");

QString describe(const Ink& found) {
    return QStringLiteral("ink %1 on %2 (%3 pixels): %4:1")
        .arg(found.ink.name(), found.background.name())
        .arg(found.inkPixels)
        .arg(ui::contrastRatio(found.ink, found.background), 0, 'f', 2);
}

// The gradient of a button's face, which is no text.
constexpr double kButtonShading = 1.5;

// The text in `area` of the shot reads on its background.
void checkReads(const QImage& shot, const QRect& area, double shading = 1.0) {
    const Ink found = findInk(shot, area, shading);
    qInfo("%s", qPrintable(describe(found)));
    QVERIFY2(found.inkPixels > 0, "no text to be seen");
    QVERIFY2(ui::contrastRatio(found.ink, found.background) >= ui::kReadableContrast,
             qPrintable(describe(found)));
}

// Black strokes, and a white edge wherever the strokes, moved back by the
// raised offset, leave the first, white drawing uncovered: every white pixel
// has black (to the antialiasing's rounding) one pixel right and down.
void checkClassicRaisedLook(const QImage& shot) {
    const Ink found = findInk(shot, shot.rect());
    QCOMPARE(found.ink, QColor(Qt::black));
    int whites = 0;
    for (int y = 0; y + 1 < shot.height(); ++y) {
        for (int x = 0; x + 1 < shot.width(); ++x) {
            if (shot.pixel(x, y) == qRgb(255, 255, 255)) {
                ++whites;
                QVERIFY2(qGray(shot.pixel(x + 1, y + 1)) <= 8,
                         qPrintable(QStringLiteral("white at %1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY2(whites >= 10, qPrintable(QString::number(whites)));
}

// A palette handed to the child in MNEVOLA_TEST_PALETTE as "face,text".
void forcePalette(const QString& colours) {
    const QStringList faceAndText = colours.split(QLatin1Char(','));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(faceAndText.value(0)));
    palette.setColor(QPalette::WindowText, QColor(faceAndText.value(1)));
    QApplication::setPalette(palette);
}

} // namespace

// In the child: the program under one theme.
class ThemeContrastChild : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramOnScreen> program;
    QImage rulesShot;
    QRect rulesText;

    // The toolkit's controls follow the palette as it is; where a forced one
    // does not read, that is the theme's fault, and only the game's labels
    // mend it.
    static bool paletteForced() { return qEnvironmentVariableIsSet(qPrintable(kForcedPalette)); }

    static bool classicLookExpected() {
        return qEnvironmentVariable(qPrintable(kExpectedFace)) == QLatin1String("light");
    }

  private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet(qPrintable(kForcedPalette))) {
            forcePalette(qEnvironmentVariable(qPrintable(kForcedPalette)));
        }
        program = std::make_unique<ProgramOnScreen>([this](ui::Label& rules) {
            rulesShot = shotOf(&rules);
            rulesText = inDevicePixels(&rules, rules.contentsRect());
        });
    }
    void cleanupTestCase() { program.reset(); }

    // The theme took: its face colour is the one the row asks for.
    void faceIsTheTheme() {
        const QColor face = ProgramOnScreen::mainWindow()->palette().color(QPalette::Window);
        const bool light = ui::contrastRatio(Qt::black, face) >= ui::kReadableContrast;
        QCOMPARE(light ? QStringLiteral("light") : QStringLiteral("dark"),
                 qEnvironmentVariable(qPrintable(kExpectedFace)));
    }

    // The rules text on the inside of its grey and white frame.
    void rules() { checkReads(rulesShot, rulesText); }

    void display_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points"); // 0: the description's own size
        QTest::newRow("at start") << "点击开始" << 0;
        QTest::newRow("digit") << "8" << 72;
        QTest::newRow("question") << QString::fromStdString(questionText(9, -99)) << 48;
        QTest::newRow("message") << "倒序输入数字" << 48;
    }
    // The display's texts, raised; on a light face black with the white edge.
    void display() {
        QFETCH(QString, text);
        QFETCH(int, points);
        if (points > 0) {
            platform::setLabelFontSize(MainWindow::display, points);
        }
        platform::setControlText(MainWindow::display, text.toStdString());
        const QImage shot = shotOf(ProgramOnScreen::control<ui::Label>("标签1"));
        checkReads(shot, shot.rect());
        if (classicLookExpected()) {
            checkClassicRaisedLook(shot);
        }
    }

    // The prompt beside the answer box.
    void prompt() {
        const QImage shot = shotOf(ProgramOnScreen::control<ui::Label>("标签2"));
        checkReads(shot, shot.rect());
    }

    // The start button's caption on the button's face.
    void startButton() {
        if (paletteForced()) {
            QSKIP("the toolkit draws it in the forced palette's colours");
        }
        auto* button = ProgramOnScreen::control<QPushButton>("按钮1");
        const QImage shot = shotOf(button);
        // Inside the button's border.
        checkReads(shot, inDevicePixels(button, button->rect().adjusted(4, 4, -4, -4)),
                   kButtonShading);
    }

    // What the player types, black on the box's white while it is open.
    void answerBox() {
        auto* box = ProgramOnScreen::control<ui::AnswerBox>("编辑框1");
        box->setEnabled(true);
        box->setText(QStringLiteral("-5"));
        const QImage shot = shotOf(box);
        checkReads(shot, inDevicePixels(box, box->rect().adjusted(3, 3, -3, -3)));
        box->setText(QString());
        box->setEnabled(false);
    }

    // The score box: its text and its button's caption.
    void scoreBox() {
        if (paletteForced()) {
            QSKIP("the toolkit draws it in the forced palette's colours");
        }
        MessageBoxWatcher watcher;
        QImage textShot;
        QImage buttonShot;
        QRect buttonFace;
        watcher.whileOpen([&](QMessageBox& box) {
            if (!QTest::qWaitForWindowExposed(&box)) {
                return;
            }
            textShot = shotOf(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            QAbstractButton* ok = box.buttons().front();
            buttonShot = shotOf(ok);
            buttonFace = inDevicePixels(ok, ok->rect().adjusted(4, 4, -4, -4));
        });
        platform::showMessageBox(scoreText(7), "本次成绩");
        QCOMPARE(watcher.boxes().size(), std::size_t(1));
        checkReads(textShot, textShot.rect());
        checkReads(buttonShot, buttonFace, kButtonShading);
    }
};

// In the test: one child per theme.
class ThemeContrastTest : public QObject {
    Q_OBJECT

    std::unique_ptr<VirtualDisplay> display;
    QTemporaryDir configHome;

  private slots:
    void initTestCase() { display = std::make_unique<VirtualDisplay>(); }
    void cleanupTestCase() { display.reset(); }

    void textsRead_data() {
        QTest::addColumn<QProcessEnvironment>("theme");
        QTest::addColumn<QString>("face");
        QTest::newRow("default, light") << QProcessEnvironment() << "light";
        QTest::newRow("qt6ct, darker") << qt6ctDarker(configHome.path()) << "dark";
        QTest::newRow("gtk3, Adwaita:dark") << gtkAdwaitaDark() << "dark";
        QTest::newRow("Adwaita-Dark style") << adwaitaDarkStyle() << "dark";
        QProcessEnvironment unreadable;
        // A theme whose own text colour does not read on its face.
        unreadable.insert(kForcedPalette, QStringLiteral("#303030,#505050"));
        QTest::newRow("dark face, dark theme text") << unreadable << "dark";
    }
    // Each text reads on its background under each theme.
    void textsRead() {
        SKIP_WITHOUT_X_SERVER(*display);
        QFETCH(QProcessEnvironment, theme);
        QFETCH(QString, face);
        theme.insert(kExpectedFace, face);
        QVERIFY(setXftDpi(display->name(), 96));
        QVERIFY(childPasses(display->name(), theme));
    }
};

int main(int argc, char** argv) {
    return childOrParentMain<ThemeContrastChild, ThemeContrastTest>(argc, argv);
}

#include "ThemeContrastTest.moc"
