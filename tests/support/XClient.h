// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A second X client on the test's X server, as another program on the
// desktop would be: it destroys a window of the game (XDestroyWindow), gives
// the keyboard focus to a window of its own or back to the game's, and reads
// what a window shows.

#include <QImage>
#include <QRect>
#include <QString>

struct xcb_connection_t;

class XClient {
  public:
    explicit XClient(const QString& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return connection_ != nullptr; }

    // Destroys a window of another client; true once the server has done it.
    bool destroy(quint32 window);
    // Maps a window of this client's own and gives it the keyboard focus,
    // as a player does who switches to another program.
    bool focusOwnWindow();
    // Gives the keyboard focus to the window, as a player does who comes back.
    bool focus(quint32 window);
    // What the window shows in the area, in its own coordinates; a null
    // image when it shows nothing (it is gone, or not mapped).
    QImage grab(quint32 window, QRect area);

  private:
    bool roundTrip();

    xcb_connection_t* connection_ = nullptr;
    quint32 ownWindow_ = 0;
};
