// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What assistive technology takes the platform's own widgets for, where Qt's
// role for their class would mislead: the program's windows are windows, not
// anonymous panes, and the screen reader's announcements are notifications
// in a status bar.

#include <QAccessible>

class QWidget;

namespace platform {

// Before any accessibility event of the widget: the role is fixed when its
// accessible interface is first made.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

} // namespace platform
