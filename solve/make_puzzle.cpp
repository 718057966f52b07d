// SPDX-License-Identifier: MIT
#include "solve/make_puzzle.h"

#include <array>
#include <charconv>

#include "solve/solution_search.h"
#include "solve/techniques.h"

namespace solve {

namespace {

// A puzzle with one solution: `solution`'s digits taken away in symmetric pairs, in an
// order `random` chooses, each pair only when one solution stays; none when stopped.
std::optional<Digits> dig(const Digits& solution, Random& random, const std::stop_token& stop) {
    Digits givens = solution;
    std::array<int, 41> order{};
    for (int i = 0; i < 41; ++i) {
        order[static_cast<size_t>(i)] = i;
    }
    for (int i = 40; i > 0; --i) {
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.below(i + 1))]);
    }
    for (int c : order) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        int mirror = 80 - c;
        std::uint8_t a = givens[static_cast<size_t>(c)];
        std::uint8_t b = givens[static_cast<size_t>(mirror)];
        givens[static_cast<size_t>(c)] = 0;
        givens[static_cast<size_t>(mirror)] = 0;
        if (countSolutionsUpTo(givens, 2) != 1) {
            givens[static_cast<size_t>(c)] = a;
            givens[static_cast<size_t>(mirror)] = b;
        }
    }
    return givens;
}

}  // namespace

std::optional<MadePuzzle> makePuzzle(Level level, std::uint64_t seed, std::stop_token stop) {
    // The level is part of the seed: each level has a sequence of its own.
    Random random(seed * 5 + static_cast<std::uint64_t>(level));
    MadePuzzle made;
    while (!stop.stop_requested()) {
        ++made.tries;
        Digits solution = randomSolution(random);
        std::optional<Digits> givens = dig(solution, random, stop);
        if (!givens) {
            break;
        }
        std::array<bool, 81> given{};
        for (int c = 0; c < 81; ++c) {
            given[static_cast<size_t>(c)] = (*givens)[static_cast<size_t>(c)] != 0;
        }
        Position p = positionOf(*givens, given);
        p.unique = true;
        Rating r = rate(p);
        if (r.solved && r.level == level) {
            made.givens = *givens;
            made.rating = r;
            return made;
        }
    }
    return std::nullopt;
}

std::optional<Level> levelNamed(std::string_view name) {
    for (int l = 0; l <= static_cast<int>(Level::Extreme); ++l) {
        if (levelName(static_cast<Level>(l)) == name) {
            return static_cast<Level>(l);
        }
    }
    return std::nullopt;
}

std::optional<NewCommand> newCommand(std::string_view words, std::string& error,
                                     std::stop_token stop) {
    size_t space = words.find(' ');
    if (space == std::string_view::npos || words.find(' ', space + 1) != std::string_view::npos) {
        error = "'new' expects LEVEL SEED";
        return std::nullopt;
    }
    std::string_view name = words.substr(0, space);
    std::string_view number = words.substr(space + 1);
    std::optional<Level> level = levelNamed(name);
    if (!level) {
        error = "unknown level '" + std::string(name.substr(0, 20)) + "'";
        return std::nullopt;
    }
    std::uint64_t seed = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seed);
    if (number.empty() || ec != std::errc() || end != number.data() + number.size()) {
        error = "'" + std::string(number.substr(0, 20)) + "' is not a seed 0-18446744073709551615";
        return std::nullopt;
    }
    std::optional<MadePuzzle> made = makePuzzle(*level, seed, stop);
    if (!made) {
        error = "stopped";
        return std::nullopt;
    }
    std::string line = "new " + std::string(name) + ' ' + std::string(number) + ": ";
    for (std::uint8_t d : made->givens) {
        line += d ? static_cast<char>('0' + d) : '.';
    }
    line += ' ' + std::to_string(made->rating.score) + ' ';
    line += made->rating.hardest < 0
                ? std::string("none")
                : std::string(techniques()[static_cast<size_t>(made->rating.hardest)].id);
    return NewCommand{*made, line + '\n'};
}

}  // namespace solve
