#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Mnevola and its tests into build/ and runs the tests, then runs them
# again built with the sanitizers into build-sanitizers/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

tools/install-deps.sh test
# The package test installs the .deb with apt and removes it: asked for here,
# on a test machine, never by a plain ctest.
cmake -S . -B build -DMNEVOLA_REQUIRE_ALL_WINDOW_SYSTEMS=ON -DMNEVOLA_PACKAGE_TEST=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j2

# The benchmark, once and short, so that it keeps working; its figures are
# not judged here (bench/run.sh without --quick does that, on an idle machine).
bench/run.sh --quick

# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset sanitizers
cmake --build --preset sanitizers -j"$(nproc)"
ctest --preset sanitizers
