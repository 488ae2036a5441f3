// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace platform {

// Keeps two window rules where the window system does not, for every window
// of the program, on any platform:
// - No window stays maximised. Qt's own title bar on Wayland (drawn where the
//   compositor draws none, as GNOME's) has a working maximise button whatever
//   the window's flags; the window goes back to its size and place at once.
// - The keyboard goes back to the modal window. A Wayland compositor knows
//   nothing of modality and gives the keyboard to the window the player
//   clicks, which the modal window blocks: its keys would do nothing. The
//   modal window asks to be activated once Qt's own requests for the clicked
//   window have gone out (asked earlier, those take the keyboard back). KWin
//   grants it; GNOME's mutter refuses it, as any request Qt makes after a
//   click, which carries the button's release: there the message box's own
//   keys answer from the blocked window (showMessageBox).
// An event filter on the application, installed for the object's lifetime.
class WindowRuleKeeper : public QObject {
  public:
    WindowRuleKeeper();
    ~WindowRuleKeeper() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
