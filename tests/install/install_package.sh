#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs a finished build as a .deb, which lintian must pass without errors or
# warnings, installs it with apt as a player would, checks its AppStream
# metainfo with appstreamcli, starts the game from its menu entry under a
# private X server and closes the rules window and then the main window with
# Esc. The running program must be the packaged one, everything it loads must
# come from packages the .deb depends on, and it must end with exit code 0.
# The package is removed again unless it was installed before.
#
#   install_package.sh BUILD_DIR
#
# Installing needs root; as any other user it says so and exits 77 (skipped).
set -uo pipefail

SKIPPED=77
PACKAGE=mnevola
build=$1

if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP installing the .deb with apt-get needs root"
    exit $SKIPPED
fi

work=$(mktemp -d)
# apt reads a local .deb as its own unprivileged user.
chmod 755 "$work"
server=
game=
installed() { [[ $(dpkg-query -W -f='${Status}' "$PACKAGE" 2>/dev/null) == "install ok installed" ]]; }
keep_package=false
installed && keep_package=true

cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    $keep_package || dpkg -r "$PACKAGE" >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL $1"
    for log in "$work"/*.log; do
        echo "--- $(basename "$log")"
        cat "$log"
    done
    exit 1
}

ok() { echo "ok   $1"; }

# Two runs at once on one machine would remove the package under each other.
exec 9>/tmp/mnevola-package-test.lock
flock -w 240 9 || fail "another package test holds /tmp/mnevola-package-test.lock"

# The package: packed from the build as it is, not built again.
cpack --config "$build/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1 ||
    fail "cpack builds the .deb"
debs=("$work"/pack/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack builds one .deb"
ok "cpack builds $(basename "${debs[0]}")"
chmod -R a+rX "$work/pack"

# What Debian asks of a package; info and pedantic tags are shown, not failed.
lintian --info --display-info --pedantic --fail-on error,warning "${debs[0]}" \
    >"$work/lintian.log" 2>&1 || fail "lintian finds no errors or warnings"
grep -v '^N:' "$work/lintian.log"
ok "lintian finds no errors or warnings"
rm "$work/lintian.log"

DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "${debs[0]}" >"$work/apt.log" 2>&1 ||
    fail "apt-get installs the .deb"
installed || fail "the package is installed"
ok "apt-get installs the .deb"
rm "$work/cpack.log" "$work/apt.log"

# The metainfo as software centres read it; --no-net, as its web addresses
# are not reachable from every machine that runs the tests.
metainfo=$(dpkg -L "$PACKAGE" | grep '^/usr/share/metainfo/.*\.metainfo\.xml$')
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli finds no errors or warnings in the metainfo"
grep '^[A-Z]:' "$work/appstream.log"
ok "appstreamcli finds no errors or warnings in the metainfo"
rm "$work/appstream.log"

# Prints "file package" for each file named on stdin that a package owns, also
# where /usr is merged into / (dpkg knows /lib/... for /usr/lib/...). One
# dpkg -S for all: it reads its whole database each time.
owners() {
    local files
    mapfile -t files
    dpkg -S "${files[@]}" "${files[@]/#\/usr/}" 2>/dev/null |
        sed -n '/diversion /d; s|^\([^:,]*\)[^ ]* \(.*\)$|\2 \1|p' |
        while read -r file package; do
            for original in "${files[@]}"; do
                [[ $original == "$file" || $original == "/usr$file" ]] && echo "$original $package"
            done
        done | sort -u
}

# shellcheck source=tools/virtual-display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/virtual-display.sh"
start_virtual_display "$work/xvfb.log" || fail "Xvfb starts"
export DISPLAY=$display

# Started as the menu would: the entry's command, looked up in the PATH of a
# fresh session, from outside any build tree.
entry=$(dpkg -L "$PACKAGE" | grep '^/usr/share/applications/.*\.desktop$')
entry_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry" | head -n 1
}
read -ra command <<<"$(entry_value Exec)"
mkdir -m 700 "$work/home" "$work/runtime"
cd /
env -i HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 DISPLAY="$DISPLAY" \
    QT_QPA_PLATFORM=xcb PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    "${command[@]}" >"$work/game.log" 2>&1 &
game=$!

# The files the running program has mapped: libraries, plugins, fonts and
# translations; collected while each window is on screen.
mapped() {
    awk '$6 ~ /^\/usr\// {print $6}' "/proc/$game/maps" 2>/dev/null >>"$work/mapped"
}

# Shows a window and closes it with Esc.
close_window() {
    local title=$1 window class
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    [[ -n $window ]] || fail "the window $title is shown"
    ok "the window $title is shown"
    sleep 0.5
    mapped
    if [[ $title == Mnevola ]]; then
        # On X11 the menu entry is matched to the windows by their class.
        class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"/\1/p')
        [[ $class == "$(entry_value StartupWMClass)" ]] ||
            fail "the window class ($class) is the menu entry's StartupWMClass"
        ok "the window class ($class) is the menu entry's StartupWMClass"
    fi
    xdotool windowfocus "$window" key Escape
}

close_window "说明"
program=$(readlink "/proc/$game/exe")
[[ $(owners <<<"$program") == "$program $PACKAGE" ]] ||
    fail "the menu entry runs the packaged program ($program)"
ok "the menu entry runs the packaged program ($program)"
close_window Mnevola

for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "closing the main window ends the program"
wait "$game"
code=$?
game=
[[ $code -eq 0 ]] || fail "the program ends with exit code 0 ($code)"
ok "the program ends with exit code 0"

# Everything the program loaded must come with the package's dependencies
# (or, for what Qt only uses when present, its recommendations) or with the
# essential packages every Debian system has; else a fresh machine lacks it.
read -ra roots <<<"$PACKAGE $(dpkg-query -W -f='${Recommends}' "$PACKAGE" | sed 's/([^)]*)//g; s/[,|]/ /g')"
{
    apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
        --no-breaks --no-replaces --no-enhances "${roots[@]}" |
        sed -n 's/^<\{0,1\}\([^ >:]*\).*/\1/p'
    dpkg-query -W -f='${Package} ${Essential}\n' | sed -n 's/ yes$//p'
} | sort -u >"$work/needed"

# Files the system generates for itself belong to no package and are no
# dependency: the program uses them where they exist (the C library maps the
# archive of the locales the administrator generated; triggers rebuild the
# caches).
generated='^/usr/lib/locale/locale-archive$|\.cache$'

# Qt loads every image format plugin installed, to learn the formats it can
# read; the game reads only PNG, which Qt's GUI library reads itself. The
# packages that bring more formats (with the libraries their plugins link)
# are extras a machine may have, no dependency.
dpkg -S '/usr/lib/*/qt6/plugins/imageformats/*' 2>/dev/null | sed 's|: /.*||' |
    tr ',' '\n' | sed 's/^ *//; s/:.*//' | sort -u >"$work/image-formats"

sort -u "$work/mapped" >"$work/loaded"
owners <"$work/loaded" >"$work/owners"
missing=()
while read -r file; do
    package=$(awk -v file="$file" '$1 == file {print $2; exit}' "$work/owners")
    [[ -z $package && $file =~ $generated ]] && continue
    if [[ -z $package ]] ||
        ! grep -qx "$package" "$work/needed" "$work/image-formats"; then
        missing+=("$file (${package:-no package})")
    fi
done <"$work/loaded"
((${#missing[@]} == 0)) ||
    fail "the package depends on all it loads; not on: ${missing[*]}"
ok "the package depends on all $(wc -l <"$work/loaded") files it loads"
