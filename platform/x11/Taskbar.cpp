#include "platform/x11/Taskbar.h"

#include <QWidget>

#ifdef MNEVOLA_X11
#include "platform/x11/Xcb.h"
#endif

namespace platform {

#ifdef MNEVOLA_X11

void excludeFromTaskbar(QWidget& window) {
    xcb_connection_t* connection = xcbConnection();
    if (!connection) {
        return;
    }
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const auto xWindow = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xWindow, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    xcb_flush(connection);
}

#else

// Built without X11's development files: the window keeps its taskbar entry.
void excludeFromTaskbar(QWidget&) {}

#endif

} // namespace platform
