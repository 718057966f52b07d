// SPDX-License-Identifier: MIT
// The board: 81 live cells and 27 live groups, a second set that serves as the snapshot
// during the plain form's trials (the tuned form undoes what a trial changed), the current cell,
// and the state of its change pass (busy flag, pending list, quiet switch, counters). It runs the
// change pass, the routine that follows every change of a field's text, and returns what the pass
// did as an Outcome for the window to show. Held by value by a session; two boards in one
// process share nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/help_level.h"
#include "platform/backend.h"

// What every pass of one board has done so far. Nothing in the program reads them; the
// benchmark, the fuzzer and the endurance run count with them.
struct PassCounts {
    long long trials = 0;  // trials run
    // Candidates removed after a failed trial. One pass never runs more than
    // (eliminations + 1) x 729 trials.
    long long elims = 0;
    // Change passes (not the nested notifications a pass's own writes turn away): several
    // passes together run at most (eliminations + passes) x 729 trials.
    long long passes = 0;
};

// The caption of a cell's status: "Xolvik [9,9]=123456789" at the longest.
struct StatusCaption {
    char text[32];
};

class Board {
public:
    // `services` receives the trace, the wait cursor and a broken internal rule; `forms` picks
    // the tuned routines or their plain forms for every pass of this board.
    explicit Board(platform::Backend& services, Forms forms = Forms::Tuned);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Wires cells to their fields and groups; `edit` holds the 81 fields, box by box.
    void initBoard(Field* const* edit);
    void saveBoard();
    void loadBoard();
    // The same copies as one block per array: what the tuned copies must do, and what the
    // plain form's trials restore the board with.
    void saveBoardPlain();
    void loadBoardPlain();
    // One trial of the look-ahead: digit index n placed quietly in `cel` and the pending
    // groups drained; then the board is put back as it was, and the pending list emptied.
    // Returns 0, or -1 when the placement meets a contradiction. The tuned form puts back
    // what its undo log recorded, the plain form copies the snapshot in and out.
    template <Forms F>
    int trial(Cel& cel, int n);
    // The same for the cell at (row, col), 0-based.
    template <Forms F>
    int trial(int row, int col, int n) {
        return trial<F>(m_cel[row][col], n);
    }
    // Makes (row, col) the current cell and returns its status caption; 0-based.
    StatusCaption dispCel(int row, int col);
    // Makes (row, col) the current cell, 0-based, clamped to the grid; no caption.
    void setCurrent(int row, int col);
    int curRow() const { return m_curRow; }
    int curCol() const { return m_curCol; }
    // The change handler of field (row, col): the change pass under the wait cursor.
    Outcome chgCel(int row, int col);
    // The change pass. Returns an empty outcome when called while a pass runs (a notification
    // raised by the pass's own write).
    Outcome calcCel(int row, int col);

    int level() const { return m_pass.level; }
    // Sets the help level (0..3) and rebuilds the board from the typed digits, as a deletion
    // does, the current cell standing for the changed one; its caption ends the pass. Returns
    // an empty outcome while a pass runs.
    Outcome setLevel(int level);
    // Empties the board in one pass and sets help level `level` (0..3): every typed digit and
    // removal forgotten, then a rebuild from none, which writes every field empty, the current
    // cell's caption ending it. For a position given whole (the user's deletions go one by one).
    Outcome empty(int level);
    // Sets the help level (0..3) for the passes to come without rebuilding: what the board
    // holds stays as the level before left it (an empty board, or givens going in at the
    // lowest level).
    void useLevel(int level);
    // The candidates the player removed (pencil marks). Every pass honours them: a rebuild
    // takes each from its cell after the typed digits went in (in reading order, then by digit),
    // so that at level 1 and up a cell they leave with one candidate is filled in and the
    // look-ahead never tries them; a digit typed over one of them is a contradiction.
    const Removals& removals() const { return m_pass.removals; }
    // The player removes candidate `digit` (1..9) from the cell at (row, col), 0-based: a change
    // pass of that cell as an edit of its field is, the removal taking the place of reading the
    // field. An open cell loses the candidate (it may be filled in, or left with none); a
    // cell whose digit it is (typed or calculated) is a contradiction, traced as
    // "err cel[R,C].clrFlg(D)" and marked as a failed typed digit is; any other cell (one in
    // error, or holding another digit) keeps what it holds until a rebuild. Returns an empty
    // outcome while a pass runs.
    Outcome exclude(int row, int col, int digit);
    // Takes the removal back, and rebuilds the board as a deletion does, (row, col) standing for
    // the changed cell.
    Outcome include(int row, int col, int digit);
    // Replaces every removal and rebuilds, the current cell standing for the changed one (as
    // setLevel); useRemovals replaces them for the next rebuild to apply, with nothing rebuilt.
    Outcome setRemovals(const Removals& removals);
    void useRemovals(const Removals& removals) { m_pass.removals = removals; }
    // Why cell (row, col), 0-based, holds what it holds: "why [R,C] ..." lines (see the
    // README's replay commands).
    std::vector<std::string> why(int row, int col) const;
    const Reasons& reasons() const { return m_reasons; }

    // The cells, [row][column] 0-based, and the groups: 0..8 rows, 9..17 columns, 18..26
    // boxes (as Grp::index). The snapshot's copies of both, as the last save left them.
    const Cel& cel(int row, int col) const { return m_cel[row][col]; }
    const Cel (&cells() const)[9][9] { return m_cel; }
    const Grp& group(int index) const;
    const Cel (&snapshotCells() const)[9][9] { return m_celBak; }
    const Grp& snapshotGroup(int index) const;

    bool busy() const { return m_busy; }
    Forms forms() const { return m_forms; }
    const PassCounts& counts() const { return m_counts; }
    // The pass state shared by the cells and groups: the pending list, the quiet switch.
    PassContext& pass() { return m_pass; }
    const PassContext& pass() const { return m_pass; }

private:
    // What starts a pass: a field's text read, a rebuild, a rebuild with every typed digit
    // forgotten, or a candidate the player removed.
    enum class Change { Read, Rebuild, Empty, Exclude };
    Outcome runOuter(int row, int col, Change change, int digit = 0);
    template <Forms F>
    void runPass(int row, int col, Change change, int digit);
    // Empties the pending list without draining it (the levels below the last place).
    void discardPending();

    Cel m_cel[9][9];     // live cells, [row][column], 0-based
    Grp m_grpL[9];       // rows L1..L9
    Grp m_grpR[9];       // columns R1..R9
    Grp m_grpB[9];       // boxes B1..B9, row-major
    Cel m_celBak[9][9];  // snapshots of the four arrays above
    Grp m_grpLBak[9];
    Grp m_grpRBak[9];
    Grp m_grpBBak[9];
    int m_curRow = 0;  // current cell for keyboard navigation, 0..8
    int m_curCol = 0;
    PassContext m_pass;
    Reasons m_reasons;
    Forms m_forms;
    bool m_busy = false;  // set while a pass runs
    PassCounts m_counts;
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
