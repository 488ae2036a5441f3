#include "platform/x11/ScreenSync.h"

#ifdef MNEVOLA_X11
#include "platform/x11/Xcb.h"

#include <cstdlib>
#endif

namespace platform {

#ifdef MNEVOLA_X11

void waitUntilDrawn() {
    xcb_connection_t* connection = xcbConnection();
    if (!connection) {
        return;
    }
    // The server answers a connection's requests in order: once it has
    // answered this one, it has drawn every image sent before it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

#else

// Built without X11's development files: no round trip, on X11 either.
void waitUntilDrawn() {}

#endif

} // namespace platform
