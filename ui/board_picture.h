// SPDX-License-Identifier: MIT
// A board as it is drawn, as a plain value: what each of the 81 cells shows (a given, the
// player's digit, a calculated one, an error, or the candidates of an open cell and those the
// player removed), the current cell, the highlighted digit and a step drawn over it. The candidate
// map, the print and the pictures are all drawn from one by the same painter (board_painter.h);
// this file makes one from a session, for the map and for each kind of print, or from a puzzle
// alone.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "puzzle/puzzle.h"
#include "ui/step_picture.h"

class Session;

struct PictureCell {
    enum Kind : std::uint8_t { Open, Given, Own, Calculated, Error };
    Kind kind = Open;
    std::uint8_t digit = 0;        // 1..9 for Given, Own and Calculated
    std::uint16_t candidates = 0;  // Open: bit d - 1 for each candidate d shown
    std::uint16_t removed = 0;     // Open: bit d - 1 for each candidate d the player removed
    QString text;                  // Error: what its field holds, at most two characters

    // Holds `digit` (1..9) as its digit or as a candidate shown.
    bool holds(int d) const {
        if (kind == Given || kind == Own || kind == Calculated) {
            return digit == d;
        }
        return kind == Open && (candidates >> (d - 1) & 1u);
    }
    bool operator==(const PictureCell&) const = default;
};

struct BoardPicture {
    std::array<PictureCell, 81> cells{};  // by 9 * row + col, rows and columns 0-based
    int current = -1;                     // the framed cell, 9 * row + col; -1 for none
    int highlight = 0;  // 1..9: the cells holding it are shaded, and it is bold among the
                        // candidates; 0 for none
    StepPicture step;   // a step drawn over the board (the candidate map's hint); none in print
};

// What a print or a picture shows of a grid.
enum class PrintContent {
    Puzzle,      // the givens alone
    Grid,        // the grid as it stands: the givens, the player's digits, calculated digits
    Candidates,  // the same with each open cell's candidates
    Solution,    // the one solution of the givens, the givens among it
};

// The candidates the player removed: bit d - 1 of entry 9 * row + col for digit d.
using RemovedCandidates = std::array<std::uint16_t, 81>;

// Cell (row, col), 0-based, as the session's board shows it: a typed digit a given or the
// player's own (Session::givens), a calculated digit, a cell in error with its field's text;
// an open cell with its candidates when `withCandidates`, less those in `removed` (which the
// cell keeps apart).
PictureCell cellOf(const Session& session, int row, int col, bool withCandidates,
                   const RemovedCandidates& removed = {});

// `content` of the session's grid, with no current cell and no highlight. The solution is that
// of the givens alone; when they have none or more than one, nullopt, with how many
// (countSolutions: 0 or 2) in `solutions`.
std::optional<BoardPicture> pictureOf(const Session& session, PrintContent content,
                                      const RemovedCandidates& removed = {},
                                      int* solutions = nullptr);

// `content` of `puzzle` as nobody has played it yet: the grid holds its givens alone (a given
// repeated in a row, column or box is in error) and the candidates are those the givens leave.
std::optional<BoardPicture> pictureOf(const Puzzle& puzzle, PrintContent content,
                                      int* solutions = nullptr);
