// The board: 81 live cells and 27 live groups, a second set that serves as the snapshot
// during trials, and the current cell. It also runs the change pass, the routine that
// follows every change of a field's text. Held by value by the main window; it shows its
// caption through the platform's services.
#pragma once

#include "engine/engine.h"

// Set while a change pass runs; the notifications raised by the pass's own writes see it
// and return at once.
extern int g_busy;

// Trials run by every pass so far. Nothing in the program reads it; the benchmark counts
// trials with it without changing what a pass does.
extern long long g_trialCount;
// Candidates removed after a failed trial, by every pass so far. One pass never runs more
// than (eliminations + 1) x 729 trials; the fuzzer checks that bound with both counters.
extern long long g_elimCount;
// Change passes run so far (not the nested notifications a pass's own writes turn away):
// several passes together run at most (eliminations + passes) x 729 trials.
extern long long g_passCount;

class Board {
public:
    Cel m_cel[9][9];     // live cells, [row][column], 0-based
    Grp m_grpL[9];       // rows L1..L9
    Grp m_grpR[9];       // columns R1..R9
    Grp m_grpB[9];       // boxes B1..B9, row-major
    Cel m_celBak[9][9];  // snapshots of the four arrays above
    Grp m_grpLBak[9];
    Grp m_grpRBak[9];
    Grp m_grpBBak[9];
    int m_curRow;  // current cell for keyboard navigation, 0..8
    int m_curCol;

    Board();

    // Wires cells to their fields and groups; `edit` holds the window's 81 fields, box by box.
    void initBoard(Field* const* edit);
    void saveBoard();
    void loadBoard();
    // The same copies as one block per array: what the tuned copies must do.
    void saveBoardPlain();
    void loadBoardPlain();
    // Makes (row, col) the current cell and shows its status in the caption; 0-based.
    void dispCel(int row, int col);
    // The change handler of field (row, col): the change pass under the wait cursor.
    void chgCel(int row, int col);
    void calcCel(int row, int col);
};

// The field showing the cell at 0-based (row, col); fields are numbered box by box.
constexpr int fieldOf(int row, int col) {
    return (3 * (row / 3) + col / 3) * 9 + 3 * (row % 3) + col % 3;
}
// The cell shown by field k: row and column, 0-based.
constexpr int rowOfField(int k) {
    return 3 * (k / 9 / 3) + k % 9 / 3;
}
constexpr int colOfField(int k) {
    return 3 * (k / 9 % 3) + k % 9 % 3;
}
