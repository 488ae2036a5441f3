// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/startup/FontCoverage.h"

#include "platform/windows/DisplayText.h"

#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// The characters beyond ASCII in the windows' captions and controls: any
// font has the rest.
QList<uint> charactersToDraw(const std::vector<WindowDescription>& windows) {
    QString text;
    for (const WindowDescription& window : windows) {
        text += toDisplayText(window.caption);
        for (const ControlDescription& control : window.controls) {
            text += toDisplayText(control.text);
        }
    }
    QList<uint> characters = text.toUcs4();
    characters.removeIf([](uint character) { return character < 0x80; });
    return characters;
}

bool draws(const QString& family, const QList<uint>& characters) {
    const QRawFont font = QRawFont::fromFont(QFont(family));
    return std::all_of(characters.begin(), characters.end(),
                       [&font](uint character) { return font.supportsCharacter(character); });
}

} // namespace

void reportMissingFont(const std::vector<WindowDescription>& windows) {
    const QList<uint> characters = charactersToDraw(windows);
    // Only the fonts that claim Chinese are asked: opening every installed
    // font would slow the start.
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (std::none_of(families.begin(), families.end(),
                     [&characters](const QString& family) { return draws(family, characters); })) {
        std::fputs("mnevola: no installed font has the game's Chinese characters, so its texts "
                   "show as boxes; install fonts-wqy-microhei or fonts-noto-cjk\n",
                   stderr);
    }
}

} // namespace platform
