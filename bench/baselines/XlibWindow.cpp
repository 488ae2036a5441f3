// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of start-up: one window mapped and painted with nothing but Xlib.
// It has the game's rules window's size and paints it in one fill.

#include <X11/Xlib.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return 1;
    }
    const int screen = DefaultScreen(display);
    // No background of the server's own: the first thing on screen is the
    // program's paint, as with the toolkit's windows.
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;
    attributes.event_mask = ExposureMask;
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), 450, 275, 380, 250, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
    XStoreName(display, window, "Xlib");
    XMapWindow(display, window);
    const GC context = DefaultGC(display, screen);
    XSetForeground(display, context, 0xd4d0c8);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            XFillRectangle(display, window, context, 0, 0, 380, 250);
            XFlush(display);
        }
    }
}
