// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which routine each event calls. The game hands its bindings to the
// platform at start, beside the window descriptions; an event without a
// binding is ignored.

#include "ui/ControlNames.h"

namespace platform {

using Routine = void (*)();

enum class Event {
    Created,        // a window, once its controls exist and before it is shown
    Clicked,        // a button, by the mouse or by Space
    ContentChanged, // the answer box, after every change of its content
};

struct EventBinding {
    // A control, or a window itself (an empty control name) for Created.
    Control source;
    Event event;
    Routine routine;
};

} // namespace platform
