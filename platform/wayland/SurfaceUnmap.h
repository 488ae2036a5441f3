// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace platform {

// On Wayland, takes the window's surface off the screen (a null buffer) just
// before Qt hides the window, so that the compositor hands the keyboard to
// the next window at once. Qt destroys the surface of a hidden window while
// it is still on the screen, and a compositor that animates the close (weston
// fades the window out) moves the keyboard focus on only once the animation
// has ended: keys typed meanwhile reach no window. Call it once the window is
// shown. Elsewhere, and in a build without Wayland's development files,
// nothing happens.
void unmapBeforeHiding(QWidget& window);

} // namespace platform
