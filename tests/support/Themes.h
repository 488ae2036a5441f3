// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Environments that start the toolkit under a real theme of the desktop.

#include <QProcessEnvironment>
#include <QString>

// qt6ct as the platform theme, with its "darker" colour scheme and its own
// default font (12 points), configured under `configHome`.
QProcessEnvironment qt6ctDarker(const QString& configHome);

// The gtk3 platform theme with GTK's Adwaita in its dark variant.
QProcessEnvironment gtkAdwaitaDark();

// The Adwaita-Dark widget style, which brings its own palette.
QProcessEnvironment adwaitaDarkStyle();
