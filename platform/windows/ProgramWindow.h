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
    QWidget* control(std::string_view name) const;
    QWidget* firstFocusableControl() const;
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
    // disabled), the window keeps the focus for its first control that takes
    // it, as when first shown: the player comes back there, from a message
    // box or another program.
    void handFocusOn();

    WindowDescription description_;
    bool outerSizeFitted_ = false;
    ScreenReaderAnnouncer announcer_;
};

} // namespace platform
