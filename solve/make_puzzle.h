// SPDX-License-Identifier: MIT
// New puzzles of a chosen level, as the rating here (solve/rating.h) gives it. A seed
// gives the same puzzle on every platform and at every run: the random choices come from
// a generator of the seed's own (solve/solution_search.h); a whole grid is filled at random,
// then its digits are taken away in pairs symmetric about the centre, in a random order, as
// long as one solution stays; the puzzle is rated, and kept when its level is the one asked
// for, else another is made. No process-wide state: any number of threads may make puzzles
// at once, and a stop request ends the search between two tries.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "solve/position.h"
#include "solve/rating.h"

namespace solve {

struct MadePuzzle {
    Digits givens{};  // 0 for an open cell
    Rating rating;    // its level, score and hardest technique
    int tries = 0;    // the puzzles made to find it (this one included)
};

// A puzzle of `level` made from `seed`; none when `stop` was requested first.
std::optional<MadePuzzle> makePuzzle(Level level, std::uint64_t seed, std::stop_token stop = {});

// The level named `name` ("easy" ... "extreme"); none for any other name.
std::optional<Level> levelNamed(std::string_view name);

// The replay command `new LEVEL SEED` (`words` is "LEVEL SEED", SEED 0..18446744073709551615
// in decimal): the puzzle made, and the line it prints,
//   "new LEVEL SEED: PUZZLE SCORE HARDEST"
// (PUZZLE 81 characters, '.' an open cell); none with the reason in `error` for malformed
// words ("unknown level 'x'", "'new' expects LEVEL SEED", "'x' is not a seed
// 0-18446744073709551615") or, with error "stopped", when `stop` was requested first.
struct NewCommand {
    MadePuzzle puzzle;
    std::string line;
};
std::optional<NewCommand> newCommand(std::string_view words, std::string& error,
                                     std::stop_token stop = {});

}  // namespace solve
