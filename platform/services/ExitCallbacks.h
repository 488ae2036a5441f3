// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

using ExitCallback = void (*)();

// Appends the routine to the exit-callback list unless it is there already.
void registerExitCallback(ExitCallback callback);

// At a normal end: each callback once, in the order of registration; the
// list is empty afterwards.
void runExitCallbacks();

// Empties the list without running anything, for a platform started afresh.
// An error stop needs no such call: it ends the process without them.
void dropExitCallbacks();

} // namespace platform
