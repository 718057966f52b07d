// The board's digits as a puzzle, for copying it out.
#pragma once

#include "board/board.h"
#include "board/puzzle.h"

// The digits the user typed (cells in STAT_FIX); every other cell blank.
Puzzle typedDigits(const Board& board);
// The digits the grid shows: typed and calculated; cells empty or in error blank.
Puzzle gridDigits(const Board& board);
