// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Has a screen reader say a text at once, without the focus moving and
// without anything shown: each text is a hidden notification inside a hidden
// status bar of the window, known to the accessibility bus only. Orca speaks
// a notification that appears, and inside a status bar without a role word.

#include <QString>

class QWidget;

namespace platform {

class ScreenReaderAnnouncer {
  public:
    explicit ScreenReaderAnnouncer(QWidget& window) : window_(window) {}

    // Said also when equal to the text before; texts announced in a burst
    // are each said, in order. Without a screen reader nothing happens.
    void announce(const QString& text);

  private:
    QWidget& window_;
    // Made on the first announcement a screen reader hears; the window owns it.
    QWidget* statusBar_ = nullptr;
};

} // namespace platform
