// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Another X client can destroy a window of the program (XDestroyWindow, as a
// broken window manager or `xdotool windowclose` does). The toolkit does not
// tell the window: a loop waiting for it to close would wait for ever.

#include <QAbstractNativeEventFilter>

namespace platform {

// While it exists, a top-level window of the program that another client
// destroys is closed, as its close box would close it. Without X11 it does
// nothing.
class DestroyedWindows : public QAbstractNativeEventFilter {
  public:
    DestroyedWindows();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

} // namespace platform
