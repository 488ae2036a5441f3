// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/startup/FontCoverage.h"

#include "platform/windows/DisplayText.h"

#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>
#include <cstdio>
#include <optional>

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

// The family as its font names it: the database adds the foundry where two
// share a name ("Family [Foundry]").
QString familyName(const QString& listed) {
    return listed.section(QStringLiteral(" ["), 0, 0);
}

// Whether the family draws every character; nullopt when its font cannot be
// opened (no memory to map it, say), and so nothing is known. The toolkit
// then opens another font in its place, one without Chinese.
std::optional<bool> draws(const QString& family, const QList<uint>& characters) {
    const QRawFont font = QRawFont::fromFont(QFont(family));
    if (!font.isValid() ||
        font.familyName().compare(familyName(family), Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    return std::all_of(characters.begin(), characters.end(),
                       [&font](uint character) { return font.supportsCharacter(character); });
}

} // namespace

void reportMissingFont(const std::vector<WindowDescription>& windows) {
    const QList<uint> characters = charactersToDraw(windows);
    // Only the fonts that claim Chinese are asked: opening every installed
    // font would slow the start.
    for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        // A font that draws them, or one that cannot be told: nothing to say.
        const std::optional<bool> drawn = draws(family, characters);
        if (!drawn || *drawn) {
            return;
        }
    }
    std::fputs("mnevola: no installed font has the game's Chinese characters, so its texts "
               "show as boxes; install fonts-wqy-microhei or fonts-noto-cjk\n",
               stderr);
}

} // namespace platform
