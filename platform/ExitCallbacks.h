#pragma once

namespace platform {

using ExitCallback = void (*)();

// Appends the routine to the exit-callback list unless it is there already.
void registerExitCallback(ExitCallback callback);

// At a normal end: each callback once, in the order of registration; the
// list is empty afterwards.
void runExitCallbacks();

// At an error stop: the list is emptied without running anything.
void dropExitCallbacks();

} // namespace platform
