#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages Mnevola needs:
#   install-deps.sh run     to build and run the game (tools/run-game.sh)
#   install-deps.sh [test]  to build it and run every test (tools/run-tests.sh)
# Quiet when everything is present. As root it installs what is missing;
# otherwise it prints the command to run and exits 1.
set -euo pipefail

# What building and running the game needs.
RUN_DEPS=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-qpa-plugins libxcb1-dev libgl-dev
    qt6-base-private-dev libwayland-dev qt6-wayland
    fonts-wqy-microhei qt6-translations-l10n
)

# What the tests, the fuzzers and the benchmark need besides; extend it here.
TEST_DEPS=(
    lintian fonts-dejavu-core weston
    # the desktops' compositors, headless, with their XWayland
    gnome-shell kwin-wayland kwin-style-breeze xwayland
    xvfb xauth xdotool x11-utils imagemagick
    dbus-x11 dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    orca speech-dispatcher speech-dispatcher-audio-plugins
    # the voice whose timing the by-ear tests hold each utterance to, and
    # the sources of the Chinese locale they make with localedef
    espeak-ng locales
    fcitx5 fcitx5-chinese-addons fcitx5-frontend-qt6 ibus ibus-libpinyin
    clang libclang-rt-14-dev valgrind strace
    desktop-file-utils appstream dpkg-dev file
    libx11-dev libxdamage-dev libxtst-dev
    # dark themes that the look tests start the program under
    qt6ct adwaita-qt6 qt6-gtk-platformtheme
)

case ${1:-test} in
    run) DEPS=("${RUN_DEPS[@]}") ;;
    test) DEPS=("${RUN_DEPS[@]}" "${TEST_DEPS[@]}") ;;
    *)
        echo "usage: $0 [run|test]" >&2
        exit 2
        ;;
esac

missing=()
for pkg in "${DEPS[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$pkg")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ "$(id -u)" -eq 0 ]]; then
    echo "Installing missing packages: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
