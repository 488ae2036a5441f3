// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/ProgramWindow.h"

#include "platform/accessibility/AccessibleRoles.h"
#include "platform/accessibility/SpokenText.h"
#include "platform/windows/DescriptionScaling.h"
#include "platform/windows/DisplayText.h"
#include "platform/windows/EventDelivery.h"
#include "platform/x11/Taskbar.h"
#include "ui/AnswerBox.h"
#include "ui/Label.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// CustomizeWindowHint replaces the default decorations with those listed: title, system menu,
// minimise and close, with no maximise button.
constexpr Qt::WindowFlags kFixedFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

} // namespace

// The description is scaled once here, and every later size, position and control comes from the
// scaled copy.
ProgramWindow::ProgramWindow(const WindowDescription& description)
    : QWidget(nullptr, kFixedFrame),
      scale_(descriptionScale(*QGuiApplication::primaryScreen(), description)),
      description_(scaledDescription(description, scale_)), announcer_(*this) {
    setAccessibleRole(*this, QAccessible::Window);
    // The window's object name is its name from the description.
    setObjectName(toDisplayText(windowNameText(description_.name)));
    setWindowTitle(toDisplayText(description_.caption));
    setAccessibleName(spokenText(description_.caption));
    setAutoFillBackground(true);
    // Until the window system tells its frame, the client takes the outer size.
    setFixedSize(description_.outerWidth, description_.outerHeight);
    // Centred by the outer size, and centred again once the frame is known.
    move(centredPosition());
    for (const ControlDescription& control : description_.controls) {
        createControl(control);
    }
    if (!description_.taskbarEntry) {
        excludeFromTaskbar(*this);
    }
}

QWidget* ProgramWindow::createControl(const ControlDescription& description) {
    QWidget* widget = nullptr;
    switch (description.kind) {
    case ControlKind::Label: {
        auto* label = new ui::Label(description.look, this);
        label->setText(toDisplayText(description.text));
        widget = label;
        break;
    }
    case ControlKind::EditBox: {
        auto* box = new ui::AnswerBox(this);
        box->setText(toDisplayText(description.text));
        widget = box;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(toDisplayText(description.text), this);
        button->setAutoDefault(false);
        widget = button;
        break;
    }
    }
    // control() finds a control by this object name among the window's direct children.
    widget->setObjectName(toDisplayText(description.name));
    // An edit box's text is its content; its name comes from its label.
    if (description.kind != ControlKind::EditBox) {
        widget->setAccessibleName(spokenText(description.text));
    }
    // A control marked this way also gives the window its accessible description.
    if (description.describesWindow) {
        setAccessibleDescription(spokenText(description.text));
    }
    const Geometry& place = description.geometry;
    // The geometry is already scaled and is in client coordinates.
    widget->setGeometry(place.left, place.top, place.width, place.height);
    widget->setEnabled(!description.initiallyDisabled);
    return widget;
}

QWidget* ProgramWindow::control(std::string_view name) const {
    return findChild<QWidget*>(toDisplayText(name), Qt::FindDirectChildrenOnly);
}

void ProgramWindow::bindEvents(const std::vector<EventBinding>& bindings) {
    for (const ControlDescription& description : description_.controls) {
        // A label names another control: its mnemonic moves the focus there, and an edit box gets
        // its accessible name from here.
        if (!description.labelFor.empty()) {
            if (auto* label = qobject_cast<QLabel*>(control(description.name))) {
                QWidget* labelled = control(description.labelFor);
                label->setBuddy(labelled);
                // Qt would name it by the label's shown text, colon and all.
                labelled->setAccessibleName(label->accessibleName());
            }
        }
    }
    for (const EventBinding& binding : bindings) {
        // Each window binds only the events of its own controls and skips the rest.
        if (binding.source.window != name()) {
            continue;
        }
        // A binding to an event the control's kind lacks binds nothing (Qt
        // warns of a connection without a sender).
        QWidget* widget = control(binding.source.name);
        const Routine routine = binding.routine;
        if (binding.event == Event::Clicked) {
            connect(qobject_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                    [routine] { deliverEvent(routine); });
        } else if (binding.event == Event::ContentChanged) {
            connect(qobject_cast<ui::AnswerBox*>(widget), &ui::AnswerBox::contentChanged, this,
                    [routine] { deliverEvent(routine); });
        }
    }
}

void ProgramWindow::textShown(std::string_view controlName, const QString& spoken) {
    const auto& controls = description_.controls;
    const auto shown =
        std::find_if(controls.begin(), controls.end(),
                     [controlName](const auto& each) { return each.name == controlName; });
    if (shown != controls.end() && shown->announced) {
        announcer_.announce(spoken);
    }
}

double ProgramWindow::textDotsPerInch() const {
    // Texts never follow more dpi than the window was scaled for: scaled for 144 dpi (scale 1.5)
    // and moved to a 192-dpi screen, this gives 144.
    return std::min(screen()->logicalDotsPerInchY(), kDescribedDotsPerInch * scale_);
}

QWidget* ProgramWindow::firstFocusableControl() const {
    for (const ControlDescription& description : description_.controls) {
        QWidget* widget = control(description.name);
        // The order is the description's order of controls, not the tab order; disabled controls
        // and those without Tab focus, such as labels, are passed over.
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            return widget;
        }
    }
    return nullptr;
}

QPoint ProgramWindow::centredPosition() const {
    // Truncated toward zero; on a small screen the window starts off it.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Example: a 1024-pixel screen and a 300-pixel window give (1024 − 300) / 2 = 362; a 640-pixel
    // screen and a 700-pixel window give −30.
    return {(screen.width() - description_.outerWidth) / 2,
            (screen.height() - description_.outerHeight) / 2};
}

void ProgramWindow::fitOuterSize() {
    // Without a native window the margins are empty and are handled like a frame not yet known.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Runs once, on the first event with a non-null frame: an outer 400×300 with frame margins 1,
    // 30, 1, 1 becomes a client of 398×269.
    if (outerSizeFitted_ || frame.isNull()) {
        return;
    }
    outerSizeFitted_ = true;
    setFixedSize(description_.outerWidth - frame.left() - frame.right(),
                 description_.outerHeight - frame.top() - frame.bottom());
    move(centredPosition());
}

bool ProgramWindow::event(QEvent* event) {
    // The frame is known only once the window manager has framed the window.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show) {
        fitOuterSize();
    }
    // A window losing activation with no focused control keeps the focus on itself.
    if (event->type() == QEvent::WindowDeactivate) {
        keepFocusOnWindow();
    }
    return QWidget::event(event);
}

void ProgramWindow::keepFocusOnWindow() {
    // The window is no longer active: this only notes where its focus will
    // be, and no screen reader hears of it.
    if (focusWidget() == nullptr) {
        // The window becomes its own focus widget, which focusFirstControlUnlessHeld treats as no
        // control holding the focus.
        setFocus(Qt::ActiveWindowFocusReason);
    }
}

void ProgramWindow::focusFirstControlUnlessHeld() {
    const QWidget* held = focusWidget();
    // A control that already has the focus keeps it; only an unfocused window or the window itself
    // passes the focus to the first control that takes it.
    if (held != nullptr && held != this) {
        return;
    }
    if (QWidget* first = firstFocusableControl()) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Esc closes; Shift+Esc and the like fall through and do nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Enter and everything else: no action of the window's own.
    event->accept();
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    // Every close is accepted, whether by Esc or by the frame's close button, and closed() follows
    // it each time.
    event->accept();
    emit closed();
}

} // namespace platform
