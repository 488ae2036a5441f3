#pragma once

namespace platform {

// Returns once the window system has drawn everything the program has sent
// it so far (one round trip to the X server). Elsewhere, and in a build
// without X11's development files, it returns at once.
void waitUntilDrawn();

} // namespace platform
