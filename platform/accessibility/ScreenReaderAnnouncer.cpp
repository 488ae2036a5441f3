// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/ScreenReaderAnnouncer.h"

#include "platform/accessibility/AccessibleRoles.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace platform {

namespace {

// Orca reads the notification's name after the event has reached it: one
// deleted sooner may never be spoken.
constexpr std::chrono::seconds kAnnouncementLife{10};

QWidget* hiddenChild(QWidget& parent, QAccessible::Role role) {
    auto* child = new QWidget(&parent);
    setAccessibleRole(*child, role);
    child->hide();
    return child;
}

} // namespace

void ScreenReaderAnnouncer::announce(const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (statusBar_ == nullptr) {
        statusBar_ = hiddenChild(window_, QAccessible::StatusBar);
    }
    // A new object for each text: Orca drops a second appearance of one
    // object while the first still waits in its queue, and would read a name
    // changed meanwhile.
    QWidget* announcement = hiddenChild(*statusBar_, QAccessible::Notification);
    announcement->setAccessibleName(text);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QTimer::singleShot(kAnnouncementLife, announcement, &QObject::deleteLater);
}

} // namespace platform
