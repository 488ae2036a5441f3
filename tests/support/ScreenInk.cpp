// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ScreenInk.h"

#include "ui/Contrast.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <map>

namespace {

// Pixels by colour, in a fixed order: the same shot always gives the same
// answer, whatever the process's hash seed.
using Counts = std::map<QRgb, int>;

// The colour with the most pixels; of equally many, the one that stands out
// most from `against`. A small text has only a few pixels of its solid
// strokes, and as many of a pale rim shade, but the rims lie between the
// strokes and the background.
QColor commonest(const Counts& counts, const QColor& against, int* count = nullptr) {
    QRgb best = against.rgb();
    int most = 0;
    for (const auto& [colour, pixels] : counts) {
        if (pixels > most || (pixels == most && ui::contrastRatio(QColor(colour), against) >
                                                    ui::contrastRatio(QColor(best), against))) {
            best = colour;
            most = pixels;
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
    Counts all;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++all[shot.pixel(x, y)];
        }
    }
    // Any colour will do to settle a tie for the background, which fills
    // most of the area.
    const QColor background = commonest(all, Qt::black);
    Counts rest;
    for (const auto& [colour, pixels] : all) {
        if (standsOut(colour, background, shading)) {
            rest.emplace(colour, pixels);
        }
    }
    Ink found{background, background, 0};
    found.ink = commonest(rest, background, &found.inkPixels);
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
