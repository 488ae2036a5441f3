// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/XSession.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// Searches look forward from a recent moment; what is older than this before
// it can no longer be asked for.
constexpr double kRetainedMilliseconds = 10'000;

// Asks for at most 1024 32-bit units of the property in the given type, so up to 4096 bytes come
// back and any remainder is left unread; a failed request or an absent property gives an empty
// string.
std::string textProperty(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                           &count, &remaining, &data) != Success ||
        !data) {
        return {};
    }
    // The bytes are copied into the string before XFree releases Xlib's buffer.
    std::string text(reinterpret_cast<const char*>(data), count);
    XFree(data);
    return text;
}

} // namespace

// Edges are half-open, so areas that only touch do not intersect: {0,0,10,10} and {10,0,5,5} fail
// at 10 < 10. An area of zero width or height never intersects anything.
bool Area::intersects(const Area& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
}

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    if (!display_) {
        throw std::runtime_error("cannot open the X display");
    }
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    int testEventBase = 0;
    // DAMAGE needs its version asked for before a damage object may be created; the XTest query
    // overwrites major and minor, which are not read afterwards.
    if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase) ||
        !XDamageQueryVersion(display_, &major, &minor) ||
        !XTestQueryExtension(display_, &testEventBase, &errorBase, &major, &minor)) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        XCloseDisplay(display_);
        throw std::runtime_error("the X server lacks the DAMAGE or XTEST extension");
    }
    root_ = DefaultRootWindow(display_);
    // Top-level windows are children of the root, so this selection delivers a MapNotify for each
    // of them.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Without a compositor every window draws into the screen, so damage on
    // the root window reports every drawing of every program, each rectangle
    // as it is drawn.
    damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
    // The round trip puts the selection and the damage object in place on the server before
    // construction ends, so every later event is recorded.
    XSync(display_, False);
}

XSession::~XSession() {
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
}

// Each event is stamped when this loop reads it, not when the server sent it, so a stamp is only
// as prompt as the calls that drain the queue.
void XSession::receivePending() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        const TimePoint now = Clock::now();
        if (event.type == damageEventBase_ + XDamageNotify) {
            // DAMAGE events are numbered from the base the server assigned to the extension, which
            // is why the type is compared against damageEventBase_.
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            drawings_.push_back(
                {now, {damage.area.x, damage.area.y, damage.area.width, damage.area.height}});
        } else if (event.type == MapNotify) {
            mappings_.push_back({now, event.xmap.window});
        }
    }
}

// Returns false without waiting once the deadline has passed. Otherwise it waits until the socket
// is readable or the deadline comes, and returns true even on timeout, so the caller drains once
// more and the next call returns false. For 1.25 s left, the timeout is 1 s plus 250000000 ns. A
// wait interrupted by a signal counts as an ordinary wake.
bool XSession::awaitEvents(TimePoint deadline) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
        return false;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds);
    const timespec timeout{static_cast<time_t>(seconds.count()),
                           static_cast<long>(nanoseconds.count())};
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    if (ppoll(&connection, 1, &timeout, nullptr) < 0 && errno != EINTR) {
        throw std::runtime_error("lost the X connection");
    }
    return true;
}

// Records arrive in time order, so trimming from the front stops at the first record that is young
// enough.
void XSession::forgetOlderThan(TimePoint moment) {
    const TimePoint horizon = after(moment, -kRetainedMilliseconds);
    while (!drawings_.empty() && drawings_.front().at < horizon) {
        drawings_.pop_front();
    }
    while (!mappings_.empty() && mappings_.front().at < horizon) {
        mappings_.pop_front();
    }
}

// Only mappings stamped strictly after `since` qualify. The search runs at least once even when
// the deadline has already passed.
std::optional<Mapping> XSession::windowMapped(TimePoint since, TimePoint deadline) {
    forgetOlderThan(since);
    do {
        receivePending();
        const auto found = std::find_if(mappings_.begin(), mappings_.end(),
                                        [since](const Mapping& each) { return each.at > since; });
        if (found != mappings_.end()) {
            return *found;
        }
    } while (awaitEvents(deadline));
    return std::nullopt;
}

// Records that arrived before the call but after `since` still count, because forgetOlderThan
// keeps the last ten seconds.
std::optional<TimePoint> XSession::drawnTo(const Area& area, TimePoint since, TimePoint deadline) {
    forgetOlderThan(since);
    do {
        receivePending();
        const auto found =
            std::find_if(drawings_.begin(), drawings_.end(), [&](const Drawing& each) {
                return each.at > since && each.area.intersects(area);
            });
        if (found != drawings_.end()) {
            return found->at;
        }
    } while (awaitEvents(deadline));
    return std::nullopt;
}

// Draining while paused keeps stamps prompt and stops the server's backlog from growing; the trim
// then drops what no later search can ask for.
void XSession::idleUntil(TimePoint until) {
    do {
        receivePending();
    } while (awaitEvents(until));
    forgetOlderThan(until);
}

// Both stages share the one deadline. The paint is searched for from the moment of the mapping,
// and the result pairs the window with the moment it was painted.
std::optional<Mapping> XSession::windowPainted(TimePoint since, TimePoint deadline) {
    const std::optional<Mapping> mapped = windowMapped(since, deadline);
    if (!mapped) {
        return std::nullopt;
    }
    const std::optional<TimePoint> painted = drawnTo(areaOf(mapped->window), mapped->at, deadline);
    if (!painted) {
        return std::nullopt;
    }
    return Mapping{*painted, mapped->window};
}

// Each XInternAtom is a round trip to the server, like the property read.
std::string XSession::captionOf(Window window) {
    const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    std::string caption = textProperty(display_, window, netName, utf8);
    // The round trips may have queued events; they are stamped now, before
    // any input the caller sends next.
    receivePending();
    return caption;
}

// The width and height from the attributes exclude the border, and the translation of the window's
// origin gives its position on the root.
Area XSession::areaOf(Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
    receivePending();
    return {x, y, attributes.width, attributes.height};
}

// The returned moment is taken after the press has been flushed and before the release is sent.
TimePoint XSession::pressKey(unsigned long keysym) {
    // Whatever is already on its way is stamped before the input leaves.
    receivePending();
    const KeyCode key = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XFlush(display_);
    const TimePoint sent = Clock::now();
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    XFlush(display_);
    return sent;
}

// Screen -1 means the current screen. XSync waits until the server has handled the motion and the
// press, so the events these cause are stamped before the release goes out; the returned moment is
// the release's.
TimePoint XSession::clickAt(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
    receivePending();
    // A button clicks when it is released.
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
    return Clock::now();
}
