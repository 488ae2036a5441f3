// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

// The timer is a member, so polling on every pass of the event loop lasts only as long as the
// watcher.
MessageBoxWatcher::MessageBoxWatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(0);
}

void MessageBoxWatcher::poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // The "seen" mark keeps a box still visible at the next poll from being noted twice.
        if (!box || !box->isVisible() || box->property("seen").toBool()) {
            continue;
        }
        box->setProperty("seen", true);
        boxes_.push_back({box->windowTitle(), box->text(), box->icon(),
                          static_cast<int>(box->buttons().size()),
                          box->windowModality() == Qt::ApplicationModal});
        if (whileOpen_) {
            // The action is taken out before it runs, so it acts on one box only and may set a new
            // one for the next.
            std::exchange(whileOpen_, nullptr)(*box);
        }
        // The box is dismissed with its first button.
        box->buttons().front()->click();
    }
}
