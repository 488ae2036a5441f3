// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Chooses the window system before the toolkit starts: X11 wherever an X
// server is named (DISPLAY), also inside a Wayland session, where that
// server is the compositor's XWayland; natively on Wayland only where no X
// server is named, or, in a Wayland session, where the named one does not
// answer. A platform the player names (QT_QPA_PLATFORM) is kept.
//
// Qt 6.4 would run natively on Wayland in any Wayland session, where the
// compositor keeps the window rules out of the program's hands: it places
// the windows (GNOME leaves them in a corner, the score box beside the game
// instead of over it), knows nothing of modality, and gives no taskbar
// control (KDE lists the rules window); where the compositor draws no frame
// (GNOME), Qt's own title bar offers a maximise button. Under XWayland the
// desktop's window manager keeps the rules as in an X11 session. Without Qt's
// Wayland plugin, Qt's default would also warn at every start.
void chooseWindowSystem();

} // namespace platform
