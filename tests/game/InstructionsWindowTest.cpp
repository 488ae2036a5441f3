// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules window at start-up: shown first and alone, modal, its framed
// label drawn within its bounds; MainWindow shown only after it is closed.

#include "game/GameState.h"
#include "game/ProgramLife.h"
#include "platform/services/Services.h"
#include "platform/startup/Platform.h"
#include "support/GameFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

QLabel* rulesLabel() {
    return GameFixture::window("InstructionsWindow")->findChild<QLabel*>(QStringLiteral("标签1"));
}

} // namespace

class InstructionsWindowTest : public QObject {
    Q_OBJECT

    // Runs `whileOpen` with the rules window up, then closes it with Esc;
    // returns whether the window was up. Checks belong after the return: a
    // failed one inside the window's loop would skip the Esc and hang there.
    bool startWithRulesOpen(const std::function<void()>& whileOpen) {
        bool rulesShown = false;
        QTimer::singleShot(0, [&] {
            QWidget* rules = GameFixture::window("InstructionsWindow");
            rulesShown = rules && rules->isVisible();
            if (rulesShown) {
                whileOpen();
            }
            if (rules) {
                QTest::keyClick(rules, Qt::Key_Escape);
            }
        });
        startProgram();
        return rulesShown;
    }

  private slots:
    void init() { gameState = GameState{}; }
    void cleanup() {
        platform::releasePlatform();
        platform::dropExitCallbacks();
    }

    // The rules window alone, centred on the screen, MainWindow hidden and
    // disabled; after Esc, MainWindow shown with the focus on the button.
    void startUpOrder() {
        bool mainHiddenAndBlocked = false;
        QRect rulesFrame;
        QVERIFY(startWithRulesOpen([&] {
            QWidget* main = GameFixture::window("MainWindow");
            mainHiddenAndBlocked =
                main && !main->isVisible() && !main->isEnabled() &&
                QApplication::activeModalWidget() == GameFixture::window("InstructionsWindow");
            rulesFrame = GameFixture::window("InstructionsWindow")->frameGeometry();
        }));
        QVERIFY(mainHiddenAndBlocked);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(rulesFrame,
                 QRect((screen.width() - 380) / 2, (screen.height() - 250) / 2, 380, 250));
        QWidget* main = GameFixture::window("MainWindow");
        QVERIFY(main && main->isVisible());
        QVERIFY(main->isEnabled());
        QVERIFY(!GameFixture::window("InstructionsWindow"));
        QCOMPARE(main->focusWidget(), main->findChild<QPushButton*>(QStringLiteral("按钮1")));
        QVERIFY(!main->findChild<QWidget*>(QStringLiteral("编辑框1"))->isEnabled());
    }

    // The window's caption, and its label's place, text and font.
    void rulesWindowSettings() {
        QString title;
        Qt::WindowFlags flags;
        QSize minimumSize;
        QSize maximumSize;
        QRect labelPlace;
        int labelPixelSize = 0;
        QString text;
        QVERIFY(startWithRulesOpen([&] {
            QWidget* rules = GameFixture::window("InstructionsWindow");
            title = rules->windowTitle();
            flags = rules->windowFlags();
            minimumSize = rules->minimumSize();
            maximumSize = rules->maximumSize();
            if (QLabel* label = rulesLabel()) {
                labelPlace = label->geometry();
                labelPixelSize = label->font().pixelSize();
                text = label->text();
            }
        }));
        QCOMPARE(title, QStringLiteral("说明"));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(minimumSize, maximumSize);
        QCOMPARE(labelPlace, QRect(16, 16, 344, 184));
        QCOMPARE(labelPixelSize, 14);
        QCOMPARE(text.count(QLatin1Char('\n')), 6);
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QVERIFY(text.startsWith(QStringLiteral("这个小程序")));
        QVERIFY(text.endsWith(QStringLiteral("14分以上：超越人类！")));
    }

    // Rendered, the label shows the frame exactly outside the inner
    // rectangle, and its text inside it, from the top edge.
    void renderedLabel() {
        QImage image;
        QVERIFY(startWithRulesOpen([&] { image = rulesLabel()->grab().toImage(); }));
        QCOMPARE(image.size(), QSize(344, 184));
        const QRect inner(8, 8, 328, 168);
        int firstInkRow = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (!inner.contains(x, y)) {
                    // Grey levels only: no text, no background outside.
                    QVERIFY2(colour.red() == colour.green() && colour.green() == colour.blue() &&
                                 colour.red() >= 128,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                } else if (colour.lightness() < 100 && firstInkRow < 0) {
                    firstInkRow = y;
                }
            }
        }
        QVERIFY(firstInkRow >= 8 && firstInkRow < 8 + 14);
        // The corners' diagonals belong to the side bands' gradient: grey 128
        // on each band's top row or left column, white 255 halfway, in even
        // steps, then back down towards grey.
        const int band[] = {128, 159, 191, 223, 255, 224, 192, 160};
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(image.pixelColor(k, k).red(), band[k]);
            QCOMPARE(image.pixelColor(343 - k, 183 - k).red(), band[7 - k]);
        }
    }
};

QTEST_MAIN(InstructionsWindowTest)
#include "InstructionsWindowTest.moc"
