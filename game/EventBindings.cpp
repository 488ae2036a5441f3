// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/EventBindings.h"

#include "game/AnswerCheck.h"
#include "game/ProgramLife.h"
#include "game/RoundStart.h"

using platform::Event;

// Each entry pairs a control, or MainWindow with an empty control part, with an event and the
// routine it calls.
std::vector<platform::EventBinding> eventBindings() {
    return {
        {{WindowName::MainWindow, {}}, Event::Created, onMainWindowCreated},
        {MainWindow::startButton, Event::Clicked, onStartClicked},
        {MainWindow::answerBox, Event::ContentChanged, onAnswerChanged},
    };
}
