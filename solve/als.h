// SPDX-License-Identifier: MIT
// Almost locked sets: n open cells of one unit whose candidates are n + 1 digits in all (a
// bivalue cell is one). Take any one digit away and the other n fill the cells. Two sets A
// and B share a restricted common candidate x when both hold x and every cell of either that
// holds x sees every such cell of the other: x then stands in at most one of them. The ALS
// techniques (solve/almost_locked_sets.cpp) and the Sue de Coq stand on these.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "solve/cell_set.h"
#include "solve/finder.h"

namespace solve {

struct AlmostLockedSet {
    CellSet cells;
    std::uint16_t digits = 0;
    std::uint8_t unit = 0;  // the unit it was found in (a line before a box)
    // For each digit d of the set (1..9): the cells that hold it, and the cells outside the
    // set that see all of those.
    std::array<CellSet, 10> with{};
    std::array<CellSet, 10> seenBy{};
};

// Every almost locked set of at most `maxCells` cells, each once: units in order (rows,
// columns, boxes; a set in a line and a box found in the line, a single cell in its row),
// in each the subsets of its open cells in binary counting order (the unit's first open
// cell the lowest bit).
std::vector<AlmostLockedSet> almostLockedSets(const Grid& grid, int maxCells = 8);

// The sets of a position and their links: for each set, every set it shares restricted common
// candidates with (ascending), and those digits. The ALS techniques share it (Grid::shared).
struct AlsLinks {
    explicit AlsLinks(const Grid& grid);
    // The sets that hold `digit` and whose first cell holding it is `cell`.
    std::span<const int> firstAt(int digit, int cell) const;

    std::vector<AlmostLockedSet> sets;
    std::vector<std::vector<std::pair<int, std::uint16_t>>> links;
    // firstAt(d, c) is byFirst[start[k] .. start[k + 1]) for k = 81 * (d - 1) + c.
    std::vector<int> start;
    std::vector<int> byFirst;
};

// The restricted common candidates of `a` and `b` (a digit mask); none when they share a
// cell.
std::uint16_t restrictedCommons(const AlmostLockedSet& a, const AlmostLockedSet& b);

// The cells outside `a` and `b` where `digit` is a candidate and that see every cell of
// either that holds it.
CellSet seeingBoth(const Grid& grid, const AlmostLockedSet& a, const AlmostLockedSet& b, int digit);

// "{[3,2] [3,5] 1 4 7}": the cells and the digits of a set, for the sentences.
std::string alsName(const AlmostLockedSet& als);

}  // namespace solve
