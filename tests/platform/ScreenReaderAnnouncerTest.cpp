// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the display: one notification appearing, in
// a status bar, for every text the display shows, also a digit equal to the
// one before. Heard as assistive technology hears it: the toolkit's
// accessibility switched on as a screen reader's arrival switches it on, and
// its events taken where the bridge to the accessibility bus would take them.

#include "game/GameState.h"
#include "game/RoundStart.h"
#include "platform/services/Services.h"
#include "support/FakeClock.h"
#include "support/GameFixture.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// The names of the notifications shown since the handler was installed.
QStringList heard;

void hear(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    if (event->type() != QAccessible::ObjectShow || object == nullptr ||
        object->role() != QAccessible::Notification) {
        return;
    }
    // Orca speaks a notification inside a status bar without a role word.
    QAccessibleInterface* container = object->parent();
    heard << (container != nullptr && container->role() == QAccessible::StatusBar
                  ? object->text(QAccessible::Name)
                  : QStringLiteral("(outside a status bar) ") + object->text(QAccessible::Name));
}

} // namespace

class ScreenReaderAnnouncerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<FakeClock> clock;

  private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(hear);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() {
        game = std::make_unique<GameFixture>();
        clock = std::make_unique<FakeClock>();
        heard.clear();
    }
    void cleanup() {
        clock.reset();
        game.reset();
    }

    // Texts put on the display one after another, each heard once, in order.
    void eachTextHeard_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a digit") << QStringList{"7"};
        QTest::newRow("a digit repeated") << QStringList{"7", "7"};
        QTest::newRow("a digit three times, then another") << QStringList{"3", "3", "3", "5"};
        QTest::newRow("a question after a digit") << QStringList{"4", "5+4=?"};
    }
    // The test runs in a Chinese session, where the question is said in words.
    void eachTextHeard() {
        QFETCH(QStringList, texts);
        for (const QString& text : texts) {
            platform::setControlText(MainWindow::display, text.toStdString());
        }
        texts.replaceInStrings(QStringLiteral("5+4=?"), QStringLiteral("5加4等于几"));
        QCOMPARE(heard, texts);
    }

    // A round by ear: every digit, then the question. At a tick whose round
    // repeats a digit in a row, so that a repeat within a round is heard too.
    void roundHeard() {
        clock->setTickCount([] { return std::uint32_t{2}; });
        GameFixture::clickStart();
        const std::vector<int> digits = GameFixture::roundDigits();
        QVERIFY2(std::adjacent_find(digits.begin(), digits.end()) != digits.end(),
                 "pick a tick whose round repeats a digit in a row");
        QCOMPARE(heard.size(), qsizetype(digits.size() + 1));
        QCOMPARE(heard.first(digits.size()), digitTexts(digits));
        QVERIFY2(QRegularExpression(QStringLiteral("\\d+(加|减)\\d+等于几"))
                     .match(heard.last())
                     .hasMatch(),
                 qPrintable(heard.last()));
    }
};

QTEST_MAIN(ScreenReaderAnnouncerTest)
#include "ScreenReaderAnnouncerTest.moc"
