#include "board/board_puzzle.h"

namespace {

Puzzle digitsOf(const Board& board, bool calculatedToo) {
    Puzzle p{};
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const Cel& c = board.m_cel[row][col];
            bool shown = c.stat == STAT_FIX || (calculatedToo && c.stat == STAT_CALC);
            if (shown && c.num >= 0 && c.num <= 8) {
                p[9 * row + col] = static_cast<std::uint8_t>(c.num + 1);
            }
        }
    }
    return p;
}

}  // namespace

Puzzle typedDigits(const Board& board) {
    return digitsOf(board, false);
}

Puzzle gridDigits(const Board& board) {
    return digitsOf(board, true);
}
