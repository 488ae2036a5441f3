// A seeded monkey: random clicks, keys, pastes and focus changes at random
// moments of every phase, nested starts included; after every event the
// game's invariants hold and nothing has stopped the program.
//
// MNEVOLA_MONKEY_EVENTS and MNEVOLA_MONKEY_SEED make a long or a replayed run.

#include "game/GameState.h"
#include "platform/Gb2312.h"
#include "platform/TimedWait.h"
#include "support/GameFixture.h"
#include "support/MessageBoxWatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>
#include <random>

namespace {

// Pastes meant to test the answer box's filtering: full-width and non-BMP characters, control
// characters, an overlong number, a lone sign, an exponent and an empty string.
const QStringList kPastes = {QStringLiteral("中文"),
                             QStringLiteral("５"),
                             QStringLiteral("😀"),
                             QStringLiteral("\t\r\n"),
                             QStringLiteral("12345678901234567890"),
                             QStringLiteral("-"),
                             QStringLiteral("1e9"),
                             QString()};
const QString kTyped = QStringLiteral("0123456789-a ");
// Keys that edit the box's text, move the caret or move the focus.
const Qt::Key kKeys[] = {Qt::Key_Backspace, Qt::Key_Tab,    Qt::Key_Space,
                         Qt::Key_Return,    Qt::Key_Delete, Qt::Key_Home};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    std::mt19937 random;
    int eventsLeft = 0;

    // Uniform over 0 to n-1; for example, below(6) gives 0 to 5, one value per case of act. n must
    // be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    void checkInvariants() {
        QVERIFY(gameState.digitCount >= 6 && gameState.digitCount <= 40);
        QVERIFY(gameState.recalledCount >= 0 && gameState.recalledCount <= gameState.digitCount);
        QVERIFY(gameState.awaitingArithmetic == 0 || gameState.awaitingArithmetic == 1);
        for (int digit : GameFixture::roundDigits()) {
            QVERIFY(digit >= 0 && digit <= 9);
        }
        // The answer box never holds more than 2 by GB2312 length while it accepts input.
        QVERIFY(platform::gb2312Length(GameFixture::answerBox()->text().toStdString()) <= 2 ||
                !GameFixture::answerBox()->isEnabled());
    }

    // One random act of the player, possibly running a whole nested round.
    void act() {
        // The budget is decremented before the check, so nested acts stop too once it is spent,
        // and also once the main window is gone.
        if (--eventsLeft < 0 || !GameFixture::mainWindow()) {
            return;
        }
        ui::AnswerBox* box = GameFixture::answerBox();
        switch (below(6)) {
        case 0:
            GameFixture::clickStart();
            break;
        case 1:
            // In one case of three the expected answer is typed. Otherwise the sequence digit at
            // digitCount minus recalledCount is typed: with 6 digits and 2 recalled, that is
            // sequenceAt(4). A position below 1 types 0.
            if (below(3) == 0) {
                GameFixture::type(QString::number(gameState.answer));
            } else {
                const int position = gameState.digitCount - gameState.recalledCount;
                GameFixture::type(QString::number(position >= 1 ? sequenceAt(position) : 0));
            }
            break;
        case 2:
            QTest::keyClick(box, kTyped.at(below(kTyped.size())).toLatin1());
            break;
        case 3:
            QTest::keyClick(box, kKeys[below(std::size(kKeys))]);
            break;
        case 4:
            QApplication::clipboard()->setText(kPastes.at(below(kPastes.size())));
            box->paste();
            break;
        case 5:
            (below(2) ? static_cast<QWidget*>(box) : GameFixture::startButton())->setFocus();
            break;
        }
        // The invariants are checked after every act, including acts made at any depth inside
        // waits.
        checkInvariants();
    }

  private slots:
    // Thousands of random events leave the invariants whole.
    void randomPlay() {
        // A fixed default seed makes every plain run replay the same events.
        const unsigned seed = qEnvironmentVariableIsSet("MNEVOLA_MONKEY_SEED")
                                  ? qEnvironmentVariableIntValue("MNEVOLA_MONKEY_SEED")
                                  : 20261211u;
        const int events = qEnvironmentVariableIsSet("MNEVOLA_MONKEY_EVENTS")
                               ? qEnvironmentVariableIntValue("MNEVOLA_MONKEY_EVENTS")
                               : 3000;
        qInfo("monkey seed %u, %d events", seed, events);
        random.seed(seed);
        eventsLeft = events;
        GameFixture game;
        MessageBoxWatcher boxes;
        // A fast clock that acts inside waits too, at every depth.
        platform::setClockStandIn([this](int) {
            if (below(2) == 0) {
                act();
            }
        });
        while (eventsLeft > 0 && GameFixture::mainWindow()) {
            act();
            if (QTest::currentTestFailed()) {
                platform::setClockStandIn(nullptr);
                QFAIL(qPrintable(QStringLiteral("failed with seed %1").arg(seed)));
            }
        }
        platform::setClockStandIn(nullptr);
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
