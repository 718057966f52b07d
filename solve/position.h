// SPDX-License-Identifier: MIT
// A position as the step finder sees it: the digits of the grid and, for each open cell, the
// candidates that remain: the digits no digit of its row, column or box rules out, less those
// the player removed and those earlier steps eliminated. A value: copy it to try something.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace solve {

// The 81 cells in reading order: 1..9 for a digit, 0 for an open cell (cell 9 * row + col).
using Digits = std::array<std::uint8_t, 81>;

// One candidate: a digit 1..9 in a cell 0..80.
struct Candidate {
    std::uint8_t cell = 0;
    std::uint8_t digit = 0;
    bool operator==(const Candidate&) const = default;
    // Reading order of the cells, then the digit.
    bool operator<(const Candidate& o) const {
        return cell != o.cell ? cell < o.cell : digit < o.digit;
    }
};

struct Position {
    Digits digit{};
    // Bit d - 1 for each candidate d of an open cell; 0 for a cell that holds a digit.
    std::array<std::uint16_t, 81> candidates{};
    // The digit of the cell is one of the puzzle's givens (not one the player placed).
    std::array<bool, 81> given{};
    // The givens have exactly one solution. The caller says so (the step finder counts no
    // solutions); the uniqueness techniques are used only when it is true.
    bool unique = false;
    bool operator==(const Position&) const = default;
};

// The position of `digits` (givens where `given` says so, the player's own elsewhere) with
// the candidates `removed` taken away. A removal in a cell that holds a digit does nothing.
// Digits that repeat in a unit are kept: the position is then simply contradictory.
Position positionOf(const Digits& digits, const std::array<bool, 81>& given,
                    const std::vector<Candidate>& removed = {});

// Places `digit` in open `cell` as the player's own, taking it from the candidates of the
// cell's peers.
void place(Position& p, int cell, int digit);
// Takes candidate `digit` from `cell` (nothing when it is not there).
void eliminate(Position& p, int cell, int digit);
// Every cell holds a digit.
bool full(const Position& p);
// The position contradicts itself where no step can tell: an open cell has no candidate left,
// or a unit has no place left for a digit none of its cells holds. (A digit repeated in a
// unit is not looked for.)
bool contradicts(const Position& p);

}  // namespace solve
