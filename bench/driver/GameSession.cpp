// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/GameSession.h"

#include <X11/keysym.h>

#include <sstream>
#include <stdexcept>

namespace {

// The limit on waiting for each of the game's windows to be painted, counted from the moment
// passed in.
constexpr double kStartUpMilliseconds = 20'000;

// MainWindow's controls, in its client area.
constexpr Area kDisplayLabel{64, 40, 480, 176};
// Offsets from the main window's origin. For a window at (450, 275), placedIn puts the button at
// (562, 531), 96 by 32.
constexpr Area kStartButton{112, 256, 96, 32};

Area placedIn(const Area& window, const Area& control) {
    return {window.x + control.x, window.y + control.y, control.width, control.height};
}

// Only the first window painted after `since` is considered. Any other caption fails at once
// instead of waiting on.
Window paintedWindow(XSession& screen, TimePoint since, const std::string& caption) {
    const std::optional<Mapping> shown =
        screen.windowPainted(since, after(since, kStartUpMilliseconds));
    if (!shown || screen.captionOf(shown->window) != caption) {
        throw std::runtime_error("the game did not show its window " + caption);
    }
    return shown->window;
}

} // namespace

// started_ is declared before process_, so it is read before the game is spawned, and the rules
// window is looked for from before exec. The main window is looked for only from the moment Esc
// was sent.
GameSession::GameSession(XSession& screen, const std::string& program, bool answerSheet,
                         const std::string& logPath)
    : screen_(screen), process_(program, answerSheet, logPath) {
    paintedWindow(screen_, started_, "说明");
    const TimePoint closed = screen_.pressKey(XK_Escape);
    const Area window = screen_.areaOf(paintedWindow(screen_, closed, "Mnevola"));
    label_ = placedIn(window, kDisplayLabel);
    startButton_ = placedIn(window, kStartButton);
}

// Clicks the button's centre, 48 right and 16 down from its corner.
TimePoint GameSession::clickStart() {
    return screen_.clickAt(startButton_.x + startButton_.width / 2,
                           startButton_.y + startButton_.height / 2);
}

// XK_0 to XK_9 are consecutive keysyms: digit 7 gives XK_0 + 7, which is XK_7. `digit` must be 0
// to 9.
TimePoint GameSession::typeDigit(int digit) {
    return screen_.pressKey(XK_0 + digit);
}

std::optional<TimePoint> GameSession::labelRepainted(TimePoint since, double withinMilliseconds) {
    return screen_.drawnTo(label_, since, after(since, withinMilliseconds));
}

TimePoint GameSession::labelRepaint(TimePoint since, double withinMilliseconds,
                                    const char* awaited) {
    const std::optional<TimePoint> repainted = labelRepainted(since, withinMilliseconds);
    if (!repainted) {
        throw std::runtime_error(std::string("the display label did not show ") + awaited);
    }
    return *repainted;
}

// The reply is "answer d1 d2 …", whitespace-separated. The digits are read until the line runs
// out, and the game has two seconds to answer.
RoundSheet GameSession::readSheet() {
    std::istringstream reply(process_.ask("?", after(Clock::now(), 2000)));
    RoundSheet sheet;
    reply >> sheet.answer;
    for (int digit = 0; reply >> digit;) {
        sheet.digits.push_back(digit);
    }
    return sheet;
}
