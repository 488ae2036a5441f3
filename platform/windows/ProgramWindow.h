// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A top-level window of the program, built from its description (grown for
// a screen of more than 96 dpi that the toolkit does not scale): a fixed
// frame, the controls at their client positions, Esc closes it.

#include "platform/accessibility/ScreenReaderAnnouncer.h"
#include "platform/windows/EventBinding.h"
#include "ui/WindowDescription.h"

#include <QWidget>

#include <string_view>
#include <vector>

namespace platform {

class ProgramWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ProgramWindow(const WindowDescription& description);

    WindowName name() const { return description_.name; }
    // The dots per inch that texts set in points are sized for: the
    // screen's, or fewer where the window was kept from outgrowing it.
    double textDotsPerInch() const;
    QWidget* control(std::string_view name) const;
    QWidget* firstFocusableControl() const;
    // Gives the focus to the first control that takes it, unless a control
    // has it: where play goes on, once a message box over the window is gone.
    void focusFirstControlUnlessHeld();
    // The control now shows a text, set by the program: a screen reader says
    // its spoken form when the control's description asks for that.
    void textShown(std::string_view controlName, const QString& spoken);

    // Connects the controls' events to the routines bound to them; what the
    // creation itself raised is thereby dropped.
    void bindEvents(const std::vector<EventBinding>& bindings);

  signals:
    void closed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QWidget* createControl(const ControlDescription& description);
    QPoint centredPosition() const;
    void fitOuterSize();
    // Left while no control has the focus (the one that had it was
    // disabled), the window keeps the focus for itself: a player back from
    // another program during the digits types into the window, which does
    // nothing but close on Esc. Left to itself, the toolkit would hand the
    // focus to the start button on the next activation, where a stray Space
    // starts the round afresh.
    void keepFocusOnWindow();

    double scale_;
    WindowDescription description_;
    bool outerSizeFitted_ = false;
    ScreenReaderAnnouncer announcer_;
};

} // namespace platform
