// Puzzle collections for the benchmarks: 81-character lines, '.' for a blank, '#' starting a
// comment line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// One given digit of a puzzle: 0-based position and the digit '1'..'9'.
struct Given {
    int row;
    int col;
    char digit;
};

// The path of a collection file: the directory named by XOLVIK_PUZZLES if set, else the
// directory the build was configured with.
std::string puzzlePath(const std::string& file);

// The puzzles of a collection file, in file order; empty when the file cannot be read.
// Lines that are not 81 characters of '.' and '1'..'9' are skipped.
std::vector<std::string> readPuzzles(const std::string& path);

// The givens of `puzzle` in an order shuffled by `seed`; the same seed gives the same order
// on every platform (mt19937 and a plain Fisher-Yates shuffle, no library distribution).
std::vector<Given> givensInOrder(const std::string& puzzle, std::uint32_t seed);

}  // namespace bench
