// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Themes.h"

#include <QDir>
#include <QFile>

namespace {

// The environment starts empty, so the child gets only these variables; a name given twice keeps
// its later value.
QProcessEnvironment environmentOf(std::initializer_list<std::pair<const char*, QString>> settings) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : settings) {
        environment.insert(QString::fromLatin1(name), value);
    }
    return environment;
}

} // namespace

QProcessEnvironment qt6ctDarker(const QString& configHome) {
    // The directory must exist before the file can be created; if opening fails the environment
    // comes back all the same, with no configuration written.
    QDir(configHome).mkpath(QStringLiteral("qt6ct"));
    QFile settings(configHome + QStringLiteral("/qt6ct/qt6ct.conf"));
    if (settings.open(QIODevice::WriteOnly)) {
        settings.write("[Appearance]\n"
                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                       "custom_palette=true\n"
                       "style=Fusion\n");
    }
    // qt6ct reads its configuration from $XDG_CONFIG_HOME/qt6ct/qt6ct.conf, which is the file
    // written above.
    return environmentOf(
        {{"QT_QPA_PLATFORMTHEME", QStringLiteral("qt6ct")}, {"XDG_CONFIG_HOME", configHome}});
}

QProcessEnvironment gtkAdwaitaDark() {
    return environmentOf({{"QT_QPA_PLATFORMTHEME", QStringLiteral("gtk3")},
                          {"GTK_THEME", QStringLiteral("Adwaita:dark")}});
}

QProcessEnvironment adwaitaDarkStyle() {
    return environmentOf({{"QT_STYLE_OVERRIDE", QStringLiteral("Adwaita-Dark")}});
}
