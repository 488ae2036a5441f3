#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer binaries with clang into build-fuzz/ and runs each for
# a while (default 60 seconds each; `fuzz/run-fuzzers.sh 600` for ten minutes,
# `fuzz/run-fuzzers.sh 600 ByteLimitFuzzer` for one target).
#
# New inputs go to build-fuzz/corpus/<target>, crashers to
# build-fuzz/crashes/<target>-*; the seed corpus in fuzz/corpus is only read.
# A crasher, once mended, belongs in fuzz/corpus/<target>/ so that every test
# run replays it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(NumberReadingFuzzer IntegerRewriteFuzzer ByteLimitFuzzer)
fi

tools/install-deps.sh
cmake -S . -B build-fuzz \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    -DMNEVOLA_LIBFUZZER=ON
cmake --build build-fuzz -j2 --target "${targets[@]}"

for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target" build-fuzz/crashes
    echo "== $target for $seconds s"
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crashes/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target"
done
