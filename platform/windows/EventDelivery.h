// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How an event reaches the game: the routine bound to it is called at once,
// nested inside whatever is waiting. Once a fatal error is ending the
// program, no routine of the game runs any more: the events still queued
// behind the error box (clicks, typing) are dropped.

#include "platform/windows/EventBinding.h"

namespace platform {

void deliverEvent(Routine routine);

} // namespace platform
