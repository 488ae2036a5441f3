#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Mnevola.
# Quiet when everything is present. As root it installs what is missing;
# otherwise it prints the command to run and exits 1.
set -euo pipefail

# The one list of required packages; extend it here.
DEPS=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-qpa-plugins libxcb1-dev libgl-dev
    qt6-base-private-dev libwayland-dev qt6-wayland weston
    fonts-wqy-microhei qt6-translations-l10n
    xvfb xauth xdotool x11-utils imagemagick
    dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    clang libclang-rt-14-dev valgrind strace
    desktop-file-utils appstream dpkg-dev file
    libx11-dev libxdamage-dev libxtst-dev
)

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
