// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ScreenInk.h"

#include "ui/Contrast.h"

#include <QApplication>
#include <QHash>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QColor commonest(const QHash<QRgb, int>& counts, int* count = nullptr) {
    QRgb best = 0;
    int most = 0;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (each.value() > most) {
            best = each.key();
            most = each.value();
        }
    }
    if (count) {
        *count = most;
    }
    return QColor(best);
}

bool standsOut(QRgb pixel, const QColor& background, double shading) {
    return pixel != background.rgb() && ui::contrastRatio(QColor(pixel), background) >= shading;
}

} // namespace

QImage shotOf(QWidget* control) {
    control->repaint();
    // The paint goes to the server before the grab, which it answers in order.
    QTest::qWait(50);
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return window->windowHandle()
        ->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), control->width(), control->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect inDevicePixels(const QWidget* control, const QRect& area) {
    const qreal ratio = control->devicePixelRatioF();
    return QRect(
        QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
        QPoint(qRound((area.right() + 1) * ratio) - 1, qRound((area.bottom() + 1) * ratio) - 1));
}

Ink findInk(const QImage& shot, const QRect& area, double shading) {
    QHash<QRgb, int> all;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++all[shot.pixel(x, y)];
        }
    }
    const QColor background = commonest(all);
    QHash<QRgb, int> rest;
    for (auto each = all.cbegin(); each != all.cend(); ++each) {
        if (standsOut(each.key(), background, shading)) {
            rest.insert(each.key(), each.value());
        }
    }
    Ink found{background, background, 0};
    found.ink = commonest(rest, &found.inkPixels);
    return found;
}

bool inkOnEdges(const QImage& shot, const QRect& area, const QColor& background, Qt::Edges edges) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool onEdge = ((edges & Qt::LeftEdge) && x == area.left()) ||
                                ((edges & Qt::RightEdge) && x == area.right()) ||
                                ((edges & Qt::TopEdge) && y == area.top()) ||
                                ((edges & Qt::BottomEdge) && y == area.bottom());
            if (onEdge && standsOut(shot.pixel(x, y), background, 1.0)) {
                return true;
            }
        }
    }
    return false;
}
