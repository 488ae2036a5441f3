// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The benchmark's view of the X server: every window mapped at the top level
// and every area of the screen drawn to (XDamage on the root window), each
// recorded with the moment it arrived; and input made as a player would
// (XTest), into whatever window has the keyboard focus.

#include "driver/Clock.h"

#include <X11/Xlib.h>

#include <deque>
#include <optional>
#include <string>

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool intersects(const Area& other) const;
};

struct Mapping {
    TimePoint at;
    Window window;
};

class XSession {
  public:
    // Connects to $DISPLAY; throws when the server lacks DAMAGE or XTEST.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The first top-level window mapped after `since`, if one is by `deadline`.
    std::optional<Mapping> windowMapped(TimePoint since, TimePoint deadline);
    // The first drawing that touches `area` after `since`, if any by `deadline`.
    std::optional<TimePoint> drawnTo(const Area& area, TimePoint since, TimePoint deadline);
    // Goes on receiving events until `until`; the benchmark's way to pause.
    void idleUntil(TimePoint until);

    // The first top-level window mapped after `since`, stamped with the moment
    // it was first drawn to: on screen and painted.
    std::optional<Mapping> windowPainted(TimePoint since, TimePoint deadline);

    std::string captionOf(Window window);
    // A top-level window's client area in screen coordinates.
    Area areaOf(Window window);

    // Each returns the moment the input left for the server.
    TimePoint pressKey(unsigned long keysym);
    TimePoint clickAt(int x, int y);

  private:
    void receivePending();
    bool awaitEvents(TimePoint deadline);
    void forgetOlderThan(TimePoint moment);

    struct Drawing {
        TimePoint at;
        Area area;
    };

    Display* display_ = nullptr;
    Window root_ = 0;
    int damageEventBase_ = 0;
    unsigned long damage_ = 0;
    std::deque<Drawing> drawings_;
    std::deque<Mapping> mappings_;
};
