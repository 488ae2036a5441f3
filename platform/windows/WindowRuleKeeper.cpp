// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowRuleKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

void restoreIfMaximised(QWidget& window) {
    if (!(window.windowState() & Qt::WindowMaximized)) {
        return;
    }
    // A zero timer undoes the maximise after the state change has been handled. Because the window
    // is the timer's context, the call is dropped if the window is deleted first.
    QTimer::singleShot(0, &window, [&window] {
        window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    });
}

void returnKeyboardToModalWindow(QWidget& activated) {
    QWidget* modal = QApplication::activeModalWidget();
    // Nothing to do without a modal window, or when the activated window is the modal one or lies
    // inside it.
    if (!modal || modal == &activated || modal->isAncestorOf(&activated)) {
        return;
    }
    QTimer::singleShot(0, modal, [modal] { modal->activateWindow(); });
}

} // namespace

WindowRuleKeeper::WindowRuleKeeper() {
    qApp->installEventFilter(this);
}

WindowRuleKeeper::~WindowRuleKeeper() {
    qApp->removeEventFilter(this);
}

bool WindowRuleKeeper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowStateChange || type == QEvent::WindowActivate) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        auto& window = *static_cast<QWidget*>(watched);
        if (type == QEvent::WindowStateChange) {
            restoreIfMaximised(window);
        } else {
            returnKeyboardToModalWindow(window);
        }
    }
    // Always false: the filter only watches, and every event still reaches its target.
    return false;
}

} // namespace platform
