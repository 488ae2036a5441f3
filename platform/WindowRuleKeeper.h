#pragma once

#include <QObject>

namespace platform {

// Keeps two window rules where the window system does not, for every window
// of the program, on any platform:
// - No window stays maximised. Qt's own title bar on Wayland (drawn where the
//   compositor draws none, as GNOME's) has a working maximise button whatever
//   the window's flags; the window goes back to its size and place at once.
// - The keyboard stays with the modal window. A Wayland compositor knows
//   nothing of modality and gives the keyboard to the window the player
//   clicks, which the modal window blocks: its keys would do nothing until
//   the player clicked the modal window. The modal window is activated
//   again, once the activation in hand is over (activated from inside it,
//   GNOME's mutter gives the keyboard back to the blocked window).
// An event filter on the application, installed for the object's lifetime.
class WindowRuleKeeper : public QObject {
  public:
    WindowRuleKeeper();
    ~WindowRuleKeeper() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
