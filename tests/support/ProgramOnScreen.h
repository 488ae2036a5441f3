// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program started as main.cpp starts it, on a real screen, for tests that
// look at what it shows: the rules window is handed to the test once it is
// on the screen, then closed, and MainWindow comes up.

#include <QWidget>

#include <functional>

namespace ui {
class Label;
}

class ProgramOnScreen {
  public:
    explicit ProgramOnScreen(const std::function<void(ui::Label& rules)>& whileRulesShown);
    ~ProgramOnScreen();
    ProgramOnScreen(const ProgramOnScreen&) = delete;
    ProgramOnScreen& operator=(const ProgramOnScreen&) = delete;

    static QWidget* mainWindow();
    // A control of MainWindow by its description's name.
    template <class Control> static Control* control(const char* name) {
        return mainWindow()->findChild<Control*>(QString::fromUtf8(name));
    }
};
