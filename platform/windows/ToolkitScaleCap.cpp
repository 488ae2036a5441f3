// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/ToolkitScaleCap.h"

#include "platform/windows/DescriptionScaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>

namespace platform {

void capToolkitScale(const std::vector<WindowDescription>& windows) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const double ratio = screen->devicePixelRatio();
    // In the screen's own pixels: its area in scaled pixels is rounded, by up
    // to a whole scaled pixel, and that is many of its own at such a ratio.
    const QSizeF room = screen->handle()->availableGeometry().size();
    double fitting = ratio;
    for (const WindowDescription& window : windows) {
        fitting = std::min(fitting, fittingScale(room, window));
    }
    if (fitting >= ratio) {
        return;
    }
    // In quarter steps, as desktops offer: the descriptions' edges, all
    // multiples of 8 pixels, then fall on whole pixels of the screen, and
    // controls that meet do not share one.
    fitting = std::floor(fitting * 4) / 4;
    // Qt has no public way to set a screen's scale once it runs. The screen's
    // factor replaces the one taken from its dots per inch; the global one
    // (QT_SCALE_FACTOR) multiplies it.
    const double global = QHighDpiScaling::factor(static_cast<const QScreen*>(nullptr));
    QHighDpiScaling::setScreenFactor(screen, fitting / global);
}

} // namespace platform
