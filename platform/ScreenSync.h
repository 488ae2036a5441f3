#pragma once

namespace platform {

// Returns once the window system has drawn everything the program has sent
// it so far (one round trip to the X server). Elsewhere it returns at once.
void waitUntilDrawn();

} // namespace platform
