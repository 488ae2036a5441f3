// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the game shows fits inside its control, at the toolkit's scales
// of 1, 1.5 and 2 and with its scaling off on a 192-dpi screen, where the
// windows grow instead: measured with each label's own font metrics against
// its contents rectangle, and on the screen, where no ink may reach the edge
// of a label that a cut text runs into. Where the desktop claims an absurd
// scale (thousands of dots per inch, a scale factor of 20), every window, the
// score box too, stays within the screen's available area, and its texts
// still fit.
//
// The scale is read once, when the toolkit starts, so the test runs itself
// again for each, as a child on the test's X server.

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
#include "ui/Label.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kExpectedScale = QStringLiteral("MNEVOLA_EXPECT_SCALE");
const QString kThemeFont = QStringLiteral("MNEVOLA_THEME_FONT");

// With the toolkit's own default font every text fits at the size the game
// set; a theme's larger font may make a single line shrink to fit.
bool themeFont() {
    return qEnvironmentVariableIsSet(qPrintable(kThemeFont));
}

struct Room {
    Qt::Edges cutEdges; // where a text too large would run out of the label
    bool wrapped;
};

const Room kCentred{Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge, false};
const Room kLeftAligned{Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge, false};
const Room kWrapped{Qt::RightEdge | Qt::BottomEdge, true};

QString sizeText(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Why the window does not fit the screen's available area; empty when it
// does. Scaled sizes are rounded to whole pixels: one is allowed for that.
QString offScreen(const QWidget& window) {
    const QSize room = window.screen()->availableGeometry().size() + QSize(1, 1);
    const QSize frame = window.frameGeometry().size();
    if (frame.width() <= room.width() && frame.height() <= room.height()) {
        return {};
    }
    return window.windowTitle() + QStringLiteral(" is ") + sizeText(frame) +
           QStringLiteral(" on a screen of ") + sizeText(room - QSize(1, 1));
}

// The room the label's text needs in its own font: a single line as wide
// and high as the font lays it out; wrapped lines at the label's width, each
// at least as high as its characters (the lines may close up to that).
QSize needed(const ui::Label& label, bool wrapped) {
    const QFontMetrics metrics(label.drawnFont());
    if (!wrapped) {
        return metrics.size(Qt::TextSingleLine, label.text());
    }
    const QRect laidOut =
        metrics.boundingRect(QRect(0, 0, label.contentsRect().width(), 100000),
                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label.text());
    const int lines = qRound(qreal(laidOut.height()) / metrics.lineSpacing());
    return {laidOut.width(), lines * QFontInfo(label.drawnFont()).pixelSize()};
}

// Why the label's text does not fit it; empty when it does.
QString misfit(ui::Label& label, const Room& room) {
    const QRect inside = label.contentsRect();
    const QSize need = needed(label, room.wrapped);
    QStringList faults;
    if (need.width() > inside.width() || need.height() > inside.height()) {
        faults << QStringLiteral("needs %1 in %2").arg(sizeText(need), sizeText(inside.size()));
    }
    if (!themeFont() && label.drawnFont() != label.font()) {
        faults << QStringLiteral("shrunk to %1 px from %2 px")
                      .arg(QFontInfo(label.drawnFont()).pixelSize())
                      .arg(QFontInfo(label.font()).pixelSize());
    }
    const QImage shot = shotOf(&label);
    const QRect area = inDevicePixels(&label, inside);
    if (inkOnEdges(shot, area, findInk(shot, area).background, room.cutEdges)) {
        faults << QStringLiteral("ink on its edge");
    }
    return faults.isEmpty() ? QString()
                            : label.objectName() + QStringLiteral(" \"") + label.text() +
                                  QStringLiteral("\": ") + faults.join(QStringLiteral(", "));
}

// The widest question of all that a round can ask, in the display's font.
QString widestQuestion(const QFont& font) {
    const QFontMetrics metrics(font);
    QString widest;
    for (int answer = 0; answer <= 9; ++answer) {
        for (int offset = -99; offset <= 99; ++offset) {
            const QString question = QString::fromStdString(questionText(answer, offset));
            if (metrics.horizontalAdvance(question) > metrics.horizontalAdvance(widest)) {
                widest = question;
            }
        }
    }
    return widest;
}

ui::Label* display() {
    return ProgramOnScreen::control<ui::Label>("标签1");
}

} // namespace

// In the child: the program at one scale.
class TextFitChild : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramOnScreen> program;
    QString rulesMisfit;
    QSize rulesWindowSize;
    QString rulesOffScreen;

  private slots:
    void initTestCase() {
        program = std::make_unique<ProgramOnScreen>([this](ui::Label& rules) {
            rulesMisfit = misfit(rules, kWrapped);
            rulesWindowSize = rules.window()->size();
            rulesOffScreen = offScreen(*rules.window());
        });
    }
    void cleanupTestCase() { program.reset(); }

    // Where the toolkit does not scale, both windows grow with the screen's
    // dots per inch; where it does, they keep their 96-dpi sizes.
    void windowsGrow() {
        const double scale = qEnvironmentVariable(qPrintable(kExpectedScale)).toDouble();
        QCOMPARE(ProgramOnScreen::mainWindow()->size(), QSize(596, 422) * scale);
        QCOMPARE(rulesWindowSize, QSize(380, 250) * scale);
    }

    // Neither window outgrows the screen, whatever scale the desktop claims.
    void windowsFitTheScreen() {
        QVERIFY2(rulesOffScreen.isEmpty(), qPrintable(rulesOffScreen));
        const QString main = offScreen(*ProgramOnScreen::mainWindow());
        QVERIFY2(main.isEmpty(), qPrintable(main));
    }

    // The rules, word-wrapped inside their frame.
    void rules() { QVERIFY2(rulesMisfit.isEmpty(), qPrintable(rulesMisfit)); }

    // The display's first text, at the window description's own size.
    void displayAtStart() {
        QCOMPARE(display()->text(), QStringLiteral("点击开始"));
        const QString fault = misfit(*display(), kCentred);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void displayTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        for (int digit = 0; digit <= 9; ++digit) {
            QTest::addRow("digit %d", digit) << QString::number(digit) << 72;
        }
        platform::setLabelFontSize(MainWindow::display, 48);
        QTest::newRow("widest question") << widestQuestion(display()->font()) << 48;
        for (const char* message : {"倒序输入数字", "第40个数字正确", "第6个数字正确",
                                    "本轮挑战成功", "开始下一轮", "错误"}) {
            QTest::newRow(message) << QString::fromUtf8(message) << 48;
        }
    }
    // Every digit at 72 points, the widest question and every message at 48.
    void displayTexts() {
        QFETCH(QString, text);
        QFETCH(int, points);
        platform::setLabelFontSize(MainWindow::display, points);
        platform::setControlText(MainWindow::display, text.toStdString());
        const QString fault = misfit(*display(), kCentred);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // "输入答案：" beside the answer box.
    void prompt() {
        const QString fault = misfit(*ProgramOnScreen::control<ui::Label>("标签2"), kLeftAligned);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The button's caption and the box's widest content have the room the
    // style asks for.
    void buttonAndBox() {
        auto* button = ProgramOnScreen::control<QPushButton>("按钮1");
        QVERIFY2(button->sizeHint().width() <= button->width() &&
                     button->sizeHint().height() <= button->height(),
                 qPrintable(sizeText(button->sizeHint()) + " in " + sizeText(button->size())));
        auto* box = ProgramOnScreen::control<ui::AnswerBox>("编辑框1");
        box->setText(QStringLiteral("-8"));
        const QSize needed(box->fontMetrics().horizontalAdvance(box->text()),
                           box->fontMetrics().height());
        const QRect inside = box->contentsRect().marginsRemoved(box->textMargins());
        box->setText(QString());
        QVERIFY2(needed.width() <= inside.width() && needed.height() <= inside.height(),
                 qPrintable(sizeText(needed) + " in " + sizeText(inside.size())));
    }

    void scoreBox_data() {
        QTest::addColumn<int>("digitCount");
        for (const int digitCount : {6, 7, 10, 13, 16, 40}) {
            QTest::addRow("%d digits", digitCount) << digitCount;
        }
    }
    // The score box's text and its button's caption, for every band, on the
    // screen.
    void scoreBox() {
        QFETCH(int, digitCount);
        MessageBoxWatcher watcher;
        QString fault = QStringLiteral("no box");
        watcher.whileOpen([&fault](QMessageBox& box) {
            auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QRect needed = text->fontMetrics().boundingRect(
                text->contentsRect(), int(text->alignment()) | Qt::TextWordWrap, text->text());
            QAbstractButton* ok = box.buttons().front();
            fault.clear();
            if (!text->contentsRect().contains(needed)) {
                fault = text->text() + QStringLiteral(" needs ") + sizeText(needed.size());
            }
            if (ok->sizeHint().width() > ok->width()) {
                fault += QStringLiteral(" button needs ") + sizeText(ok->sizeHint());
            }
            fault += offScreen(box);
        });
        platform::showMessageBox(scoreText(digitCount), "本次成绩");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

// In the test: one child per scale.
class TextFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<VirtualDisplay> display;
    // A laptop's screen, for the absurd claims: MainWindow fits it at one
    // and a half times its size.
    std::unique_ptr<VirtualDisplay> smallDisplay;
    QTemporaryDir configHome;

    static QProcessEnvironment
    settings(std::initializer_list<std::pair<const char*, const char*>> list) {
        QProcessEnvironment environment;
        for (const auto& [name, value] : list) {
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        return environment;
    }

  private slots:
    // A screen that a window grown for 192 dpi fits on whole.
    void initTestCase() {
        display = std::make_unique<VirtualDisplay>(QSize(2560, 1600));
        smallDisplay = std::make_unique<VirtualDisplay>(QSize(1024, 768));
    }
    void cleanupTestCase() {
        display.reset();
        smallDisplay.reset();
    }

    void textsFit_data() {
        QTest::addColumn<int>("dotsPerInch"); // the desktop's Xft.dpi
        QTest::addColumn<QProcessEnvironment>("toolkit");
        QTest::addColumn<QString>("windowScale");
        QTest::newRow("1x") << 96 << QProcessEnvironment() << "1";
        QTest::newRow("1.5x, QT_SCALE_FACTOR")
            << 96 << settings({{"QT_SCALE_FACTOR", "1.5"}}) << "1";
        QTest::newRow("2x, QT_SCALE_FACTOR") << 96 << settings({{"QT_SCALE_FACTOR", "2"}}) << "1";
        QTest::newRow("2x, Xft.dpi 192") << 192 << QProcessEnvironment() << "1";
        QTest::newRow("unscaled, Xft.dpi 192")
            << 192 << settings({{"QT_ENABLE_HIGHDPI_SCALING", "0"}}) << "2";
        QProcessEnvironment largeFont = qt6ctDarker(configHome.path());
        largeFont.insert(kThemeFont, QStringLiteral("1"));
        QTest::newRow("1x, qt6ct's 12-point font") << 96 << largeFont << "1";
    }
    // Each text fits its control at each scale.
    void textsFit() { textsFitOn(*display); }

    void absurdScales_data() {
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<QProcessEnvironment>("toolkit");
        QTest::addColumn<QString>("windowScale");
        QTest::newRow("QT_FONT_DPI 2000") << 96 << settings({{"QT_FONT_DPI", "2000"}}) << "1";
        QTest::newRow("QT_FONT_DPI 20000") << 96 << settings({{"QT_FONT_DPI", "20000"}}) << "1";
        QTest::newRow("Xft.dpi 2000") << 2000 << QProcessEnvironment() << "1";
        QTest::newRow("QT_SCALE_FACTOR 20") << 96 << settings({{"QT_SCALE_FACTOR", "20"}}) << "1";
    }
    // Claims of absurd scales: the toolkit scales no further than the screen
    // holds MainWindow, and each text still fits its control.
    void absurdScales() { textsFitOn(*smallDisplay); }

  private:
    void textsFitOn(const VirtualDisplay& screen) {
        SKIP_WITHOUT_X_SERVER(screen);
        QFETCH(int, dotsPerInch);
        QFETCH(QProcessEnvironment, toolkit);
        QFETCH(QString, windowScale);
        toolkit.insert(kExpectedScale, windowScale);
        QVERIFY(setXftDpi(screen.name(), dotsPerInch));
        QVERIFY(childPasses(screen.name(), toolkit));
    }
};

int main(int argc, char** argv) {
    return childOrParentMain<TextFitChild, TextFitTest>(argc, argv);
}

#include "TextFitTest.moc"
