// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

constexpr const char* kRoleProperty = "mnevolaAccessibleRole";

QAccessibleInterface* roleGiven(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = object->property(kRoleProperty);
    if (widget == nullptr || !role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
    // Installed once a widget exists, so after the QApplication: the last
    // factory installed is asked first, and the application's constructor
    // installs Qt's own, which answers for every widget.
    static const bool factoryInstalled = (QAccessible::installFactory(roleGiven), true);
    Q_UNUSED(factoryInstalled);
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace platform
