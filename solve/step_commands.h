// SPDX-License-Identifier: MIT
// The step finder's commands as a replay script gives them, and the exact lines they print
// (each ending in '\n'):
//   grid G [D ...]  a position: G is 81 cells in reading order, a digit 1..9 a given, '+'
//                   before a digit a digit the player placed, '.' or '0' an open cell; each D
//                   is three digits drc, the player removed candidate d from row r, column c
//   step            "step ID DIGITS: TOKENS" for the first step, or "step none"
//   steps ID        a step line for every instance of technique ID, then "steps ID N"
//   path            the first step applied again and again, a step line each, then
//                   "path solved N SCORE LEVEL" or "path stuck N"
//   rate            "rate LEVEL SCORE HARDEST", "rate stuck SCORE HARDEST" when the path
//                   stops short, or "rate none" when the digits have no solution or several
// DIGITS are the pattern's digits without spaces; TOKENS the eliminations (r3c6<>4) and the
// placements (r2c9=8) in reading order of the cells, then by digit.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solve/position.h"
#include "solve/rating.h"
#include "solve/step.h"

namespace solve {

// What `grid G [D ...]` gives.
struct GridCommand {
    Digits digits{};
    std::array<bool, 81> given{};  // the digit is a given (no '+' before it)
    std::vector<Candidate> removed;
};

// Reads the words after `grid`; none with the reason in `error` when malformed, e.g.
// "'grid' expects 81 cells, found 80".
std::optional<GridCommand> readGridCommand(std::string_view words, std::string& error);

// "step naked-pair 47: r3c5<>4 r3c5<>7 r3c6<>4".
std::string stepLine(const Step& step);
// `step`.
std::string stepCommand(const Position& position);
// `steps ID` (`words` is ID); none with the reason in `error` for an unknown ID.
std::optional<std::string> stepsCommand(const Position& position, std::string_view words,
                                        std::string& error);
// `path`: `position` ends as the path leaves it; `onStep` (when given) sees each step once it
// is applied, after its line was written to the result.
std::string pathCommand(Position& position,
                        const std::function<void(const Step&)>& onStep = nullptr);
// The line that ends `path`: "path solved N SCORE LEVEL" or "path stuck N".
std::string pathLine(const Rating& rating);
// `rate`: `solutions` is how many solutions the position's digits have (counted up to two).
std::string rateCommand(const Position& position, int solutions);

}  // namespace solve
