// SPDX-License-Identifier: MIT
// Solutions of a grid of digits, for making puzzles: counted up to a limit, and a whole grid
// filled at random. Candidates as bit masks per row, column and box, the open cell with the
// fewest candidates tried first, each of its digits in turn. No process-wide state: the
// random choices come from the caller's generator.
#pragma once

#include <cstdint>

#include "solve/position.h"

namespace solve {

// A small random generator with a fixed sequence for a seed on every platform (splitmix64):
// puzzles made from a seed are the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= value < bound (bound >= 1), without the bias of a plain remainder.
    int below(int bound) {
        std::uint64_t b = static_cast<std::uint64_t>(bound);
        std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % b);
        std::uint64_t v;
        do {
            v = next();
        } while (v >= limit);
        return static_cast<int>(v % b);
    }

private:
    std::uint64_t m_state;
};

// The solutions of `digits` (0 an open cell), counted up to `limit` (1 or more); the first
// found goes to `solution` when given. Digits that repeat in a unit have none.
int countSolutionsUpTo(const Digits& digits, int limit, Digits* solution = nullptr);

// A full grid (a solution of the empty one) chosen by `random`.
Digits randomSolution(Random& random);

}  // namespace solve
