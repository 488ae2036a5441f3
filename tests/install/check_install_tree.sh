#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch root, as a package would under /usr, and
# checks that it makes a well-formed desktop application: a menu entry that
# starts an installed game and names an icon present in every size, AppStream
# metainfo that passes the validators and announces this version, the game's
# manual page, and a changelog whose newest entry is this version.
#
#   check_install_tree.sh BUILD_DIR SOURCE_DIR VERSION
set -uo pipefail

build=$1
source=$2
version=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0

check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        failures=$((failures + 1))
    fi
}

if ! DESTDIR=$stage cmake --install "$build" --prefix /usr >"$stage.log" 2>&1; then
    cat "$stage.log"
    rm -f "$stage.log"
    echo "FAIL cmake --install"
    exit 1
fi
rm -f "$stage.log"
usr=$stage/usr

entries=("$usr"/share/applications/*.desktop)
check "one menu entry is installed" test ${#entries[@]} -eq 1 -a -f "${entries[0]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)

# The first value of a key in the [Desktop Entry] group.
entry_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry" | head -n 1
}

check "the menu entry is valid" desktop-file-validate "$entry"
read -r command _ <<<"$(entry_value Exec)"
# Games live in /usr/games (and /usr/local/games), on Debian's default PATH.
check "the menu entry starts the installed game ($command)" test -x "$usr/games/$command"
check "the game has a manual page in section 6" test -s "$usr/share/man/man6/$command.6.gz"
check "the menu entry's icon is named by the application id" test "$(entry_value Icon)" = "$id"

# The menu shows the pictures the windows show: the DEFAULT_ICON images
# listed in the resource file, each at the size its theme folder says.
icons=$usr/share/icons/hicolor
sizes=()
while read -r size file; do
    sizes+=("$size")
    installed=$icons/${size}x${size}/apps/$id.png
    check "the ${size} px icon is DEFAULT_ICON's" cmp -s "$source/resources/$file" "$installed"
    check "the ${size} px icon is ${size}x${size}" \
        test "$(identify -format '%wx%h' "$installed" 2>/dev/null)" = "${size}x${size}"
done < <(sed -n 's|.*<file alias="\([0-9]*\)\.png">\(.*\)</file>.*|\1 \2|p' \
    "$source/resources/mnevola.qrc")
check "the icon comes in 16, 32 and 48 px (${sizes[*]})" test "${sizes[*]}" = "16 32 48"
check "the scalable icon is installed" test -s "$icons/scalable/apps/$id.svg"

metainfo=$usr/share/metainfo/$id.metainfo.xml
check "the metainfo is named by the application id" test -f "$metainfo"
check "the metainfo is valid" appstreamcli validate --no-net "$metainfo"
# Also finds the menu entry the metainfo launches.
check "the installed tree is valid" appstreamcli validate-tree --no-net "$stage"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
check "the newest release in the metainfo is $version ($newest)" test "$newest" = "$version"
changelog=$usr/share/doc/$command/changelog.gz
newest=$(gzip -dc "$changelog" 2>/dev/null | sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p')
check "the newest entry in the changelog is $version ($newest)" test "$newest" = "$version"

exit $((failures > 0))
