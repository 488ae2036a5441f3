// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Dismisses every message box as soon as it is up, noting what it said and
// what else was true while it was open.

#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <vector>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
    bool applicationModal;
};

class MessageBoxWatcher {
  public:
    MessageBoxWatcher();

    const std::vector<SeenBox>& boxes() const { return boxes_; }
    // Runs inside the next box's loop, before it is dismissed.
    void whileOpen(std::function<void(QMessageBox&)> action) { whileOpen_ = std::move(action); }

  private:
    void poll();

    QTimer timer_;
    std::vector<SeenBox> boxes_;
    std::function<void(QMessageBox&)> whileOpen_;
};
