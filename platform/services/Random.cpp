// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/Random.h"

#include "platform/services/TickCount.h"

#include <cstdint>
#include <random>
#include <utility>

namespace platform {

namespace {

// The generator keeps its default seed until the first reseedRandom; seedAdder grows with each
// reseed and wraps in 32 bits.
struct RandomState {
    std::mt19937 generator;
    std::uint32_t seedAdder = 0;
};

RandomState& randomState() {
    static RandomState state;
    return state;
}

} // namespace

void reseedRandom() {
    RandomState& state = randomState();
    const std::uint32_t seed = tickCount() + state.seedAdder;
    // Example: with tick 1000 and adder 0, the seed is 1000 and the adder becomes 232 + 100 = 332,
    // so a second reseed in the same millisecond uses 1332.
    state.seedAdder += seed % 256 + 100;
    state.generator.seed(seed);
}

int randomBetween(int lower, int upper) {
    if (lower == upper) {
        return lower;
    }
    if (lower > upper) {
        // uniform_int_distribution needs lower <= upper, so randomBetween(6, 1) draws from 1 to 6.
        std::swap(lower, upper);
    }
    std::uniform_int_distribution<int> draw(lower, upper);
    return draw(randomState().generator);
}

} // namespace platform
