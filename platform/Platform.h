#pragma once

// The process around the program: the toolkit started before the program's
// entry routine, and the shutdown after it.

namespace platform {

using EntryRoutine = int (*)();

// Starts the toolkit, runs the entry routine, then shuts down: the exit
// callbacks once each, the platform's own resources released. Returns the
// exit code of the quit request (0). The command line is not looked at.
int runPlatform(char* programPath, EntryRoutine entry);

// Destroys every window, closes the waits' alarm and the descriptors held in
// reserve, and forgets the window descriptions and the quit request: the
// platform as before startPlatform.
void releasePlatform();

} // namespace platform
