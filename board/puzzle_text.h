// Puzzles as text: one reader for the ways a single puzzle is usually written down, one for
// the first puzzle of a file, and the writer of the one line the program keeps puzzles in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/puzzle.h"

// The puzzle that `text` holds, or nullopt when it holds anything else. Accepted:
//  - one line of 81 cells, or nine lines of 9 cells each, where a cell is '1'..'9' for a
//    given and '.' or '0' for a blank;
//  - spaces, tabs, '|', '-' and '+' anywhere on a line, ignored, so that a grid drawn with
//    them ("5 3 . | . 7 . | . . .", "------+-------+------") reads as its cells;
//  - lines with no cell at all (blank lines, rules), skipped wherever they stand;
//  - lines ending in LF or CR LF; the last line may end without either.
// Not a puzzle: any other character (a letter, '*', '_', a byte outside ASCII, a CR other
// than the one before an LF or at the very end), a line whose cell count is neither 9 nor
// 81, fewer or more than 81 cells in all (80, 82, two puzzles, an empty text).
std::optional<Puzzle> readPuzzle(std::string_view text);

// The first puzzle of a file's text: a collection (one puzzle of 81 cells per line) or one
// puzzle in any form readPuzzle takes. Lines whose first character other than a space or a
// tab is '#' are comments, skipped wherever they stand. Of what remains, the first line
// holding a cell decides: when it reads as one line of 81 cells it is the answer, whatever
// follows; otherwise all that remains must read as one puzzle. nullopt when neither holds.
std::optional<Puzzle> firstPuzzle(std::string_view fileText);

// The 81-character line of `puzzle`: '1'..'9' for a given, '.' for a blank (and for a cell
// outside 1..9).
std::string writePuzzle(const Puzzle& puzzle);
