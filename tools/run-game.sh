#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Mnevola into build/ and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

tools/install-deps.sh run
cmake -S . -B build
cmake --build build --target mnevola -j"$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set); run the game under a virtual display with: xvfb-run -a tools/run-game.sh" >&2
    exit 1
fi

exec build/mnevola
