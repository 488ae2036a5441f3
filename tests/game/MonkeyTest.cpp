// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded monkey: random clicks, keys, pastes and focus changes, delivered
// through the window system as a player's are (so a window under a modal box
// gets none), at random moments of every phase: between events, inside the
// waits of the digit display and of the two pauses at every depth of nested
// starts, and while the score box is open. Esc now and then closes the game,
// and a new one starts.
//
// Its real oracle is that nothing stops the game: no fatal error box, no
// crash, no hang. The game's counters staying in their ranges holds by the
// code's own construction and is checked only as a tripwire; what can break
// is what the player sees, checked after every event: the display shows a
// digit, a question or one of the game's messages; at rest the answer box
// takes input exactly when an entry is expected; and a score box comes only
// after a wrong entry.
//
// MNEVOLA_MONKEY_SEED replays a seed, MNEVOLA_MONKEY_EVENTS makes a long run:
//   MNEVOLA_MONKEY_EVENTS=200000 QT_QPA_PLATFORM=offscreen build/tests/MonkeyTest

#include "game/GameState.h"
#include "platform/services/ClockStandIn.h"
#include "support/GameFixture.h"
#include "support/PasteMaker.h"
#include "text/Gb2312.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <memory>
#include <random>

namespace {

enum Phase { Rest, Digits, Question, Recall, FirstPause, SecondPause, NestedStart, ScoreBox };
constexpr std::array kPhaseNames = {"at rest",        "the digits",      "the question",
                                    "the recall",     "the first pause", "the second pause",
                                    "a nested start", "the score box"};

// Everything the display ever shows: "点击开始", a digit, a question, and the
// messages of judging and of the pauses between rounds.
const QRegularExpression kDisplayTexts(
    QStringLiteral("^(点击开始|[0-9]|[0-9]+[+-][0-9]+=\\?|倒序输入数字|错误|第[0-9]+个数字正确|"
                   "本轮挑战成功|开始下一轮)$"));

// Deeper than this the monkey stops starting rounds inside waits, so that a
// long run cannot overflow the stack.
constexpr int kDeepestWait = 20;

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    std::mt19937 random;
    unsigned seed = 0;
    int eventsLeft = 0;
    int waitsUnderWay = 0;
    bool scoreBoxOpen = false;
    bool careful = false; // a player who mostly types the right entry
    std::array<int, kPhaseNames.size()> eventsIn{};
    QString failure;
    std::unique_ptr<QWidget> elsewhere; // another window, to take the focus away
    std::unique_ptr<PasteMaker> pastes;

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    void check(bool holds, const char* what) {
        if (!holds && failure.isEmpty()) {
            failure = QStringLiteral("%1 broken in %2, seed %3")
                          .arg(QLatin1String(what), QLatin1String(kPhaseNames[phase()]))
                          .arg(seed);
            eventsLeft = 0;
        }
    }

    void checkInvariants() {
        check(gameState.digitCount >= 6 && gameState.digitCount <= 40, "digitCount 6 to 40");
        check(gameState.recalledCount >= 0 && gameState.recalledCount <= gameState.digitCount,
              "recalledCount 0 to digitCount");
        check(gameState.awaitingArithmetic == 0 || gameState.awaitingArithmetic == 1,
              "awaitingArithmetic 0 or 1");
        for (int digit : GameFixture::roundDigits()) {
            check(digit >= 0 && digit <= 9, "the round's digits 0 to 9");
        }
        if (ui::AnswerBox* box = GameFixture::answerBox()) {
            check(text::gb2312Length(box->text().toStdString()) <= 2,
                  "the answer box holds at most 2 bytes of GB2312");
        }
        const QString shown = GameFixture::display()->text();
        check(kDisplayTexts.match(shown).hasMatch(),
              "the display shows a digit, a question or a message of the game");
        if (waitsUnderWay == 0 && !scoreBoxOpen) {
            // At rest the game waits either for a click on the start button
            // (before the first round, after a wrong answer to the question)
            // or for an entry.
            const bool entryExpected =
                shown != QStringLiteral("点击开始") && shown != QStringLiteral("错误");
            check(GameFixture::answerBox()->isEnabled() == entryExpected,
                  "at rest, the answer box open exactly when an entry is expected");
        }
    }

    // A score box comes only from a wrong entry: the answer to the question
    // (the display then says 错误) or the digit due, in reverse order.
    void checkScoreBox(const QMessageBox& box) {
        check(box.windowTitle() == QStringLiteral("本次成绩"),
              "every message box a score box (no fatal error)");
        const bool questionWrong = GameFixture::display()->text() == QStringLiteral("错误") &&
                                   gameState.enteredValue != gameState.answer;
        const int due = gameState.digitCount - gameState.recalledCount + 1;
        const bool digitWrong =
            due >= 1 && due <= gameState.digitCount && sequenceAt(due) != gameState.enteredValue;
        check(questionWrong || digitWrong, "a score box only after a wrong entry");
    }

    Phase phase() const {
        if (scoreBoxOpen) {
            return ScoreBox;
        }
        const QLabel* display = GameFixture::display();
        const QString shown = display ? display->text() : QString();
        if (waitsUnderWay > 0) {
            if (shown == QStringLiteral("本轮挑战成功")) {
                return FirstPause;
            }
            if (shown == QStringLiteral("开始下一轮")) {
                return SecondPause;
            }
            return waitsUnderWay > 1 ? NestedStart : Digits;
        }
        const ui::AnswerBox* box = GameFixture::answerBox();
        if (!box || !box->isEnabled()) {
            return Rest;
        }
        return gameState.awaitingArithmetic == 1 ? Question : Recall;
    }

    // The window that keys go to; when the focus is elsewhere, the player
    // comes back to MainWindow first.
    QWindow* keyTarget() {
        QWindow* focus = QGuiApplication::focusWindow();
        if (!focus || focus == elsewhere->windowHandle()) {
            activate(GameFixture::mainWindow());
        }
        return QGuiApplication::focusWindow();
    }

    static void activate(QWidget* window) {
        window->windowHandle()->requestActivate();
        QCoreApplication::processEvents();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = {}) {
        if (QWindow* target = keyTarget()) {
            QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
        }
    }

    void type(QChar character) {
        const Qt::Key key = character.isDigit()
                                ? static_cast<Qt::Key>(Qt::Key_0 + character.digitValue())
                                : (character == QLatin1Char('-') ? Qt::Key_Minus : Qt::Key_unknown);
        press(key, Qt::NoModifier, character);
    }

    // A click of the mouse on a control of MainWindow, through the window
    // system: refused while a modal box is up.
    void click(QWidget* control) {
        QWidget* main = GameFixture::mainWindow();
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(main, control->rect().center()));
    }

    // What a careful player types next: the answer, then the digits in
    // reverse, into the box emptied first.
    void typeRightEntry() {
        ui::AnswerBox* box = GameFixture::answerBox();
        if (box->isEnabled() && !box->hasFocus()) {
            click(box);
        }
        if (!box->text().isEmpty()) {
            press(Qt::Key_A, Qt::ControlModifier);
        }
        const int position = gameState.digitCount - gameState.recalledCount;
        const int entry = gameState.awaitingArithmetic == 1 ? gameState.answer
                          : position >= 1                   ? sequenceAt(position)
                                                            : 0;
        type(QChar(u'0' + entry));
    }

    void pressControlKey() {
        static constexpr std::array kKeys = {Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Left,
                                             Qt::Key_Right,     Qt::Key_Home,    Qt::Key_End,
                                             Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Space,
                                             Qt::Key_Return,    Qt::Key_Enter};
        const Qt::Key key = kKeys[below(kKeys.size())];
        press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier,
              key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    }

    void pressEditingShortcut() {
        static constexpr std::array<std::pair<Qt::Key, Qt::KeyboardModifiers::Int>, 8> kShortcuts =
            {{{Qt::Key_A, Qt::ControlModifier},
              {Qt::Key_Z, Qt::ControlModifier},
              {Qt::Key_Y, Qt::ControlModifier},
              {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
              {Qt::Key_X, Qt::ControlModifier},
              {Qt::Key_C, Qt::ControlModifier},
              {Qt::Key_Left, Qt::ShiftModifier},
              {Qt::Key_Home, Qt::ShiftModifier}}};
        const auto [key, modifiers] = kShortcuts[below(kShortcuts.size())];
        press(key, Qt::KeyboardModifiers(modifiers));
    }

    void paste() {
        QApplication::clipboard()->setText(pastes->make());
        ui::AnswerBox* box = GameFixture::answerBox();
        if (below(2) == 0) {
            press(Qt::Key_V, Qt::ControlModifier);
        } else if (box->isEnabled() && !scoreBoxOpen) {
            box->paste(); // the context menu's 粘贴
        }
    }

    void changeFocus() {
        switch (below(4)) {
        case 0:
            activate(elsewhere.get());
            break;
        case 1:
            activate(GameFixture::mainWindow());
            break;
        case 2:
            click(GameFixture::answerBox());
            break;
        case 3:
            click(GameFixture::display());
            break;
        }
    }

    void randomEvent() {
        static const QString kTypeable = QStringLiteral("0123456789-");
        static const QStringList kDropped = {
            QStringLiteral("a"), QStringLiteral("Z"),  QStringLiteral(" "),  QStringLiteral("+"),
            QStringLiteral("."), QStringLiteral("５"), QStringLiteral("中"), QStringLiteral("😀")};
        const int roll = below(1000);
        if (roll < 3) {
            press(Qt::Key_Escape);
        } else if (roll < 100) {
            click(GameFixture::startButton());
        } else if (roll < 400) {
            type(kTypeable.at(below(kTypeable.size())));
        } else if (roll < 480) {
            press(Qt::Key_unknown, Qt::NoModifier, kDropped.at(below(kDropped.size())));
        } else if (roll < 640) {
            pressControlKey();
        } else if (roll < 720) {
            pressEditingShortcut();
        } else if (roll < 850) {
            paste();
        } else {
            changeFocus();
        }
    }

    // One act of the player; it may well run a whole nested round.
    void act() {
        if (eventsLeft <= 0 || !GameFixture::mainWindow()) {
            return;
        }
        --eventsLeft;
        ++eventsIn[phase()];
        if (below(100) == 0) {
            careful = !careful;
        }
        if (careful && below(10) < 8) {
            typeRightEntry();
        } else {
            randomEvent();
        }
        if (GameFixture::mainWindow()) {
            checkInvariants();
        }
    }

    // Acts a few times while a score box is open, then dismisses it if the
    // acts have not. Boxes may nest: an entry judged inside one opens another.
    void actOnScoreBox(QMessageBox* box) {
        const QPointer<QMessageBox> open(box);
        const bool outerBoxOpen = std::exchange(scoreBoxOpen, true);
        for (int acts = below(4); acts > 0 && open && open->isVisible(); --acts) {
            act();
        }
        scoreBoxOpen = outerBoxOpen;
        if (open && open->isVisible()) {
            open->button(QMessageBox::Ok)->click();
        }
    }

    // Every message box, once shown, is handled from inside its own loop.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show) {
            checkScoreBox(*box);
            QTimer::singleShot(0, box, [this, box] { actOnScoreBox(box); });
        }
        return false;
    }

    // Plays one game until Esc closes it or the events run out.
    void playOneGame() {
        GameFixture game;
        while (eventsLeft > 0 && GameFixture::mainWindow()) {
            act();
        }
    }

  private slots:
    // Thousands of random events leave the invariants whole, and reach every
    // phase of the game.
    void randomPlay() {
        seed = qEnvironmentVariableIsSet("MNEVOLA_MONKEY_SEED")
                   ? static_cast<unsigned>(qEnvironmentVariableIntValue("MNEVOLA_MONKEY_SEED"))
                   : 20261211u;
        eventsLeft = qEnvironmentVariableIsSet("MNEVOLA_MONKEY_EVENTS")
                         ? qEnvironmentVariableIntValue("MNEVOLA_MONKEY_EVENTS")
                         : 3000;
        qInfo("monkey seed %u, %d events", seed, eventsLeft);
        random.seed(seed);
        pastes = std::make_unique<PasteMaker>(random);
        elsewhere = std::make_unique<QWidget>();
        elsewhere->setObjectName(QStringLiteral("elsewhere"));
        elsewhere->show();
        qApp->installEventFilter(this);
        // The game reseeds its generator from the tick count at every round
        // start, so a replayed seed needs a tick count that replays too; and
        // a fast clock that acts inside waits too, at every depth.
        platform::setClockStandIn({[ticks = std::uint32_t{seed}]() mutable { return ticks += 7; },
                                   [this](int) {
                                       ++waitsUnderWay;
                                       if (waitsUnderWay <= kDeepestWait && below(3) == 0) {
                                           act();
                                       }
                                       --waitsUnderWay;
                                   }});
        while (eventsLeft > 0) {
            playOneGame();
        }
        platform::setClockStandIn({});
        qApp->removeEventFilter(this);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        for (std::size_t phase = 0; phase < kPhaseNames.size(); ++phase) {
            qInfo("%d events in %s", eventsIn[phase], kPhaseNames[phase]);
            QVERIFY2(eventsIn[phase] > 0, qPrintable(QStringLiteral("%1 never reached, seed %2")
                                                         .arg(QLatin1String(kPhaseNames[phase]))
                                                         .arg(seed)));
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
