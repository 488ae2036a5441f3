#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game, its baselines and the benchmark into build-bench/, starts
# a private X server (Xvfb) and prints the table of metric | mnevola |
# baseline | ratio | target. About 15 minutes on an idle machine; the figures
# are only worth reading when nothing else runs.
#
#   bench/run.sh            the full run; exits 1 when a target is missed
#   bench/run.sh --quick    a short run that only shows the benchmark works
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

tools/install-deps.sh
mkdir -p build-bench
if ! { cmake -S bench -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build build-bench -j2; } >build-bench/build.log 2>&1; then
    cat build-bench/build.log >&2
    echo "bench: the build failed (build-bench/build.log)" >&2
    exit 2
fi

log=build-bench/xvfb.log
work=$(mktemp -d)
server=""
stop_server() {
    if [[ -n "$server" ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=""
    fi
}
trap 'stop_server; rm -rf "$work"' EXIT

# shellcheck source=tools/virtual-display.sh
source tools/virtual-display.sh
if ! start_virtual_display "$log"; then
    echo "bench: no X server could be started here; Xvfb said:" >&2
    cat "$log" >&2
    # The short run only shows that the benchmark works where it can run.
    [[ "${1:-}" == "--quick" ]] && exit 0
    exit 2
fi

: >build-bench/programs.log
mkdir -m 700 "$work/runtime"
# The programs see the same plain environment whatever the caller's session:
# the C locale in UTF-8, and a session bus of their own, as on a desktop, with
# no accessibility bus on it.
env -i PATH="$PATH" HOME="$HOME" LANG=C.UTF-8 DISPLAY="$display" \
    XDG_RUNTIME_DIR="$work/runtime" dbus-run-session -- build-bench/mnevola_bench "$@"
