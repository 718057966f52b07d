// SPDX-License-Identifier: MIT
// A session over 81 in-memory fields, driven by a script of user actions, with every
// observable effect written to a stream, one line each.
//
// Script, one command a line (lines end in LF, CR LF or a lone CR; a UTF-8 byte-order mark
// at the start is skipped; spaces before the command are skipped; blank lines and lines whose
// first non-space character is '#' are ignored):
//   text R C TEXT   the user leaves field (R, C), 1-based, holding exactly TEXT (everything
//                   after the space that follows C, up to its first NUL)
//   focus R C       field (R, C) gains the focus
//   dump            prints the board
//   puzzle TEXT     the user enters the puzzle TEXT (one line as readPuzzle takes it), see
//                   Session::enterPuzzle
//   level N         sets the help level N (0..3), rebuilding the board
//   why R C         prints the reasons for cell (R, C), 1-based: "why [R,C] ..." lines
//   check           the check of the grid (findMistakes): "check none", "check one",
//                   "check many" or "check unknown" (its budget spent before it knew), then
//                   a line for each finding, see check
//   open FILE [N]   the user enters puzzle N (the first when none) of FILE, a path relative
//                   to the script's directory (see setDirectory), as with `puzzle`
//   clear           the user empties the grid (Session::clear)
//   undo, redo      one step back or forth in the grid's history (Session::undo, redo)
//   hint            the hint (Session::hint), changing nothing: its step as `step` prints it
//                   with "hint" for "step" ("hint ID DIGITS: TOKENS"), or "hint none REASON",
//                   REASON full, error, contradiction or stuck
//   apply           the hint applied (Session::applyHint): the effects of applying it, as
//                   `path` applies a step; "hint none REASON" as `hint` when there is none
//   exclude R C D   the player removes candidate D from cell (R, C) (Session::exclude)
//   include R C D   the player takes that removal back (Session::include)
//   grid G [D ...]  the session is given a position (Session::enterPosition; G and D as
//                   solve/step_commands.h reads them)
//   new LEVEL SEED  a puzzle of LEVEL made from SEED (solve/make_puzzle.h): its line, then
//                   the puzzle given as `grid` gives a position, every digit a given
//   step, steps ID, explain ID, rate   the step finder's lines (solve/step_commands.h,
//                   solve/explain_command.h) on Session::position(), which they leave as it is
//   path            Session::path: each step's line, then the effects of applying it; last
//                   "path solved N SCORE LEVEL" or "path stuck N"
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "game/session.h"
#include "puzzle/puzzle.h"
#include "tools/memory_desk.h"

class Replay : private SessionView {
public:
    // Effects go to `out`; null records nothing (benchmarks), `trace` false leaves the trace off.
    // The board runs the routines of `forms`.
    explicit Replay(std::ostream* out, bool trace = true, Forms forms = Forms::Tuned);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Where `open` finds a relative path: the script's directory, ending in '/' ("" for the
    // current one).
    void setDirectory(std::string directory) { m_directory = std::move(directory); }
    // Runs one script line (a trailing CR is dropped). Returns false, with the reason in
    // `error`, for a malformed one.
    bool runLine(std::string_view line, std::string& error);
    // Runs a whole script and flushes the effects. Returns 0; or 2 after writing "line N:
    // reason" (a malformed line) or "cannot read the script: reason" to `err`; or 1 after
    // writing "cannot write the output: reason" when the effects could not be written, the
    // script stopped there. One line each.
    int runScript(std::istream& in, std::ostream& err);

    // The user actions, 0-based (the session's own typing and focus take the same way).
    void type(int row, int col, const std::string& text) override {
        m_session.edited(row, col, text);
    }
    void focus(int row, int col) override;
    void enterPuzzle(const Puzzle& puzzle) { m_session.enterPuzzle(puzzle); }
    void dump(std::ostream& out) const;
    // Checks the typed digits, givens apart from the user's own, within the check's step
    // budget (kCheckSteps, so the same findings on every run), and writes the verdict and
    // each finding: "check solutions [at least ]N", "check change [R,C] D", "check add [R,C]
    // D", "check remove [R,C] D" (and " [R2,C2] D2" for a pair), "check differ [R,C]",
    // "check wrong [R,C] D", and last "check budget" when it ended before it tried all.
    void check(std::ostream& out);
    // The hint, applied when `apply` (Session::applyHint), and what it found (see the
    // script's `hint` and `apply`).
    void hint(std::ostream* out, bool apply);
    // `path`: each step's line before the effects of applying it, then the path's last line.
    void path(std::ostream* out);

    Session& session() { return m_session; }
    const Board& board() const { return m_session.board(); }
    MemoryDesk& desk() { return m_desk; }
    const std::string& caption() const { return m_desk.caption(); }

private:
    // SessionView: the fields' lines, and each pass's effects among its trace lines and field
    // writes, where the pass met them.
    void written(int row, int col, const char* utf8) override;
    void passStarting() override { m_desk.hold(); }
    void passEnded(const Outcome& outcome) override;
    void show(const Effect& effect);

    // `open FILE [N]`: false with the reason in `error`.
    bool openFile(std::string_view rest, std::string& error);
    // `exclude R C D`, `include R C D`: false with the reason in `error`.
    bool removal(std::string_view command, std::string_view rest, std::string& error);
    // `grid`, `new`, `step`, `steps ID`, `explain ID`, `path`, `rate`: false with the reason
    // in `error`.
    bool stepCommand(std::string_view command, std::string_view rest, bool spaced,
                     std::string& error);

    MemoryDesk m_desk;
    std::string m_directory;
    Session m_session;
    int m_focus = -1;  // the cell whose field has the focus (9 * row + col), -1 for none
};

// At most `limit` bytes of `text` for an error message: bytes below 0x20, 0x7F and above
// 0x7F as \xNN, a backslash as \\, and "..." when cut.
std::string escapedText(std::string_view text, size_t limit = 60);

// The dump token of one cell: state, digit, ':', flags (see the README).
std::string cellToken(const Cel& c);
// What `dump` prints of `board`: "board", nine rows of cell tokens, then "pending" and the
// listed groups, newest first.
void dumpBoard(const Board& board, std::ostream& out);
