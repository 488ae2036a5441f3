// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text word-wrapped to a width, drawn from the top of its area, each line
// break starting a new line. Most faces that show Chinese keep a line taller
// than their characters; where the lines at that spacing would run past the
// bottom of the area (the rules text's last line, in 168 pixels), they close
// up just enough to fit, never closer than the characters' own height.

class QPainter;
class QRect;
class QString;

namespace ui {

void drawWrappedText(QPainter& painter, const QRect& area, const QString& text);

} // namespace ui
