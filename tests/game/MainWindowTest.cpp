// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MainWindow as the player first sees it: where it is, what it holds, how
// its keys behave.

#include "game/GameState.h"
#include "support/GameFixture.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> game;

  private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    // A fresh program: 6 digits, nothing recalled, the question next, and a
    // zero-filled sequence.
    void startingValues() {
        QCOMPARE(gameState.digitCount, 6);
        QCOMPARE(gameState.recalledCount, 0);
        QCOMPARE(gameState.awaitingArithmetic, 1);
        for (int position = 1; position <= kSequenceCapacity; ++position) {
            QCOMPARE(sequenceAt(position), 0);
        }
    }

    // Caption, fixed outer size, centred by truncated halves, no maximise.
    void windowSettings() {
        QWidget* main = GameFixture::mainWindow();
        QVERIFY(main->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral("Mnevola"));
        QCOMPARE(main->frameGeometry().size(), QSize(596, 422));
        QCOMPARE(main->minimumSize(), main->maximumSize());
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(main->frameGeometry().topLeft(),
                 QPoint((screen.width() - 596) / 2, (screen.height() - 422) / 2));
        const Qt::WindowFlags flags = main->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    // The four controls at their client positions, with their texts.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("prompt") << "标签2" << QRect(304, 256, 64, 32) << "输入答案：";
        QTest::newRow("answer box") << "编辑框1" << QRect(368, 256, 112, 32) << "";
        QTest::newRow("start button") << "按钮1" << QRect(112, 256, 96, 32) << "开始";
        QTest::newRow("display") << "标签1" << QRect(64, 40, 480, 176) << "点击开始";
    }
    void controls() {
        QFETCH(QString, name);
        QWidget* control = GameFixture::mainWindow()->findChild<QWidget*>(name);
        QVERIFY(control);
        QTEST(control->geometry(), "geometry");
        QTEST(control->property("text").toString(), "text");
        QVERIFY(control->isVisible());
    }

    // The display's 64-pixel regular face, and the box and button's start.
    void startingState() {
        const QFont display = GameFixture::display()->font();
        QCOMPARE(display.pixelSize(), 64);
        QCOMPARE(display.weight(), QFont::Normal);
        QVERIFY(!display.italic() && !display.underline() && !display.strikeOut());
        QVERIFY(!GameFixture::answerBox()->isEnabled());
        QVERIFY(GameFixture::startButton()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), GameFixture::startButton());
    }

    // The answer box is named by its prompt for assistive technology, and
    // every control keeps its description's name.
    void accessibleNames() {
        QCOMPARE(GameFixture::answerBox()->objectName(), QStringLiteral("编辑框1"));
        auto* prompt = GameFixture::mainWindow()->findChild<QLabel*>(QStringLiteral("标签2"));
        QCOMPARE(prompt->buddy(), GameFixture::answerBox());
    }

    // Tab moves between the enabled box and the button only.
    void tabOrder() {
        QTest::keyClick(GameFixture::startButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), GameFixture::startButton());
        GameFixture::answerBox()->setEnabled(true);
        QTest::keyClick(GameFixture::startButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), GameFixture::answerBox());
        QTest::keyClick(GameFixture::answerBox(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), GameFixture::startButton());
    }

    // Enter does nothing: the button is no default button.
    void enterDoesNothing() {
        QSignalSpy clicks(GameFixture::startButton(), &QPushButton::clicked);
        QTest::keyClick(GameFixture::startButton(), Qt::Key_Return);
        QTest::keyClick(GameFixture::startButton(), Qt::Key_Enter);
        QCOMPARE(clicks.size(), 0);
        QVERIFY(GameFixture::mainWindow());
    }

    // Esc closes the window, from the button and from the answer box.
    void escapeCloses_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("button") << "按钮1";
        QTest::newRow("answer box") << "编辑框1";
    }
    void escapeCloses() {
        QFETCH(QString, focus);
        QWidget* control = GameFixture::mainWindow()->findChild<QWidget*>(focus);
        control->setEnabled(true);
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY(!GameFixture::mainWindow());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
