// SPDX-License-Identifier: MIT
// A game: the board and the 81 texts its cells read, which typed digits are the puzzle's givens,
// the grid's history, the help level, the hint, the check and the puzzle's place in the
// collection it came from; and the player's commands on them. The window and the replay driver
// each drive one alike and keep no rule of the game of their own: a view (SessionView) shows
// what the session does, and the commands return what they found as values. Toolkit-free.
//
// What the player sees of the board (typed digits, givens, the current cell) is read here, and
// the position the step finder reasons on; the player's own pencil marks live here too: the
// candidates the player removed, which the board honours at every level, kept and undone with
// the typed digits.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/text_fields.h"
#include "game/givens.h"
#include "game/grid_history.h"
#include "puzzle/puzzle.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_forms.h"
#include "solve/mistakes.h"
#include "solve/position.h"
#include "solve/rating.h"
#include "solve/step.h"
#include "solve/step_commands.h"

// What shows a session: the window's grid, or the replay driver's output. Cells are 0-based.
class SessionView {
public:
    virtual ~SessionView() = default;

    // The board wrote `utf8` into the field of (row, col): a digit it placed, or "" as a rebuild
    // empties the field. The field shows it; it is no edit of the user's.
    virtual void written(int row, int col, const char* utf8) = 0;
    // The board asked for the field of (row, col) to be drawn afresh.
    virtual void invalidated(int /*row*/, int /*col*/) {}
    // The session types `utf8` into the field of (row, col) as the user would (a puzzle's
    // givens, a hint, undo): the field is left holding it, and the view passes the edit on to
    // Session::edited as it passes the user's own.
    virtual void type(int row, int col, const std::string& utf8) = 0;
    // The session gives the focus to the field of (row, col) as the user would: the view
    // calls Session::focused when the focus moves.
    virtual void focus(int row, int col) = 0;
    // The field holding the focus, where the view keeps one: once a whole puzzle has gone in,
    // its cell is the current cell again. The replay driver keeps none: its `focus` is an
    // event, not a place.
    virtual bool focusedCell(int& /*row*/, int& /*col*/) const { return false; }
    // The current cell moved back to the focused field's after a whole command (a puzzle
    // entered, undo): what follows the current cell follows it there.
    virtual void currentMoved() {}
    // A change pass starts; it ended with `outcome`, whose caption, beeps and selections the
    // view shows in order.
    virtual void passStarting() {}
    virtual void passEnded(const Outcome& outcome) = 0;
    // The cells the check marks changed (Session::marks).
    virtual void marksChanged() {}
    // What undo and redo can do changed.
    virtual void historyChanged() {}
};

// What a check is asked to check, as copies: it may run on another thread while the grid
// moves on (findMistakes).
struct CheckAsked {
    Puzzle givens{};              // the puzzle's givens as they arrived
    Puzzle user{};                // the user's own digits as typed, red ones too
    std::array<int, 81> order{};  // the order the user typed them in (Givens::order)
    Puzzle typed{};               // the two together
    int open = 0;                 // cells the grid shows no digit in
    Removals removed{};           // the player's pencil marks (Session::removals)
    bool operator==(const CheckAsked&) const = default;
};

// The check of `asked`: findMistakes on its digits, then the marks that removed the one
// solution's digit (markMistakes). Reads only its arguments: it may run on another thread.
Mistakes runCheck(const CheckAsked& asked, const CheckLimits& limits = {});

// What the check found, for the view to say.
struct CheckFound {
    Mistakes mistakes;  // of the givens; with one solution, of the user's digits and marks too
    Puzzle typed{};     // the typed digits checked
    int open = 0;       // cells the grid shows no digit in
};

// What the hint found on the player's view (Session::position): the first step, or why there
// is none. Checked in this order: a red cell first (its digits mean nothing to the step
// finder, on a full grid too), then a full grid, then a contradiction (solve::contradicts),
// then the step finder.
struct StepHint {
    enum class Found {
        Step,           // `step` is the hint
        Full,           // the grid is full: nothing to give
        Error,          // a cell is in error (red)
        Contradiction,  // an open cell has no candidate left, or a unit no place for a digit it
                        // lacks: the digits or the marks contradict each other
        Stuck,          // no technique finds a step
    };
    Found found = Found::Stuck;
    solve::Step step;  // when found == Step
};

// Where the puzzle entered comes from in its collection.
struct CollectionPlace {
    int number = 0;        // 1-based, 0 when no file is followed
    int count = 0;         // puzzles in the file, as far as it was indexed
    bool reading = false;  // the index is being built in the background: count grows
    bool cut = false;      // the index stopped at the most read of a file, before its end
    FilePuzzle current;    // the puzzle last entered from it, with its metadata
    std::string path;      // the file, as it was opened; empty when none is followed
};

class Session : private TextFields::Listener {
public:
    // `services` gets the trace, captions, beeps and the wait cursor of every pass; `forms`
    // picks the board's routines. The fields start empty, at the full look-ahead.
    Session(platform::Backend& services, SessionView& view, Forms forms = Forms::Tuned);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // --- What the view reports.
    // The user left the field of (row, col) holding `text` (typed, pasted, deleted, undone in
    // the field, or typed by the session through the view): it holds `text` up to its first
    // NUL, the change pass runs, the edit counts for the givens and the grid's history, and
    // the check's marks go.
    void edited(int row, int col, std::string text);
    // The field of (row, col) took the focus: it is the current cell, its caption shown;
    // unless the caption a whole grid's arrival left is kept for that cell (keepCaptionFor).
    void focused(int row, int col);
    // A finished grid's or a failed trial's caption, shown now, stays when (row, col) takes
    // the focus (the entry mode moving on after a digit; the focus coming back to the field
    // after a menu or a dialog), until an edit or another cell's focus.
    void keepCaptionFor(int row, int col);

    // --- The player's commands.
    // Types `text` into the field of (row, col) as the user would, through the view.
    void type(int row, int col, const std::string& text) { m_view.type(row, col, text); }
    // Makes (row, col) the current cell without a caption (the grid's keys move from it).
    void setCurrent(int row, int col) { m_board.setCurrent(row, col); }
    // Enters `puzzle` as the user would: the player's removals go (a rebuild, when there were
    // any), every field holding text, in reading order, is emptied, then each given typed, in
    // reading order, each edit a change pass of its own.
    // Below the full look-ahead the givens go in at the lowest level (nothing is filled in
    // for them) and the level then helps with the user's own digits. Every digit typed is a
    // given; the whole is one step of the grid's history; the focused field's cell is the
    // current cell again, and its caption shows unless the grid finished or failed a trial.
    void enterPuzzle(const Puzzle& puzzle);
    // Drops the player's removals (a rebuild, when there were any) and empties every field
    // holding text, in reading order, each through the change pass: the board ends as a fresh
    // one's, and every digit typed next is a given until a puzzle is entered. One step of the
    // grid's history.
    void clear();
    // Gives the board a position (`grid`): the board emptied at level 0 in one pass
    // (Board::empty: every field written empty, then the caption, as `level 0` on an empty
    // board), the givens typed in reading order as a puzzle's, then the player's digits in
    // reading order as typed by hand (their order for the check), then each removal, in the
    // order given, as exclude. One step of the grid's history.
    void enterPosition(const solve::GridCommand& grid);

    // --- The player's removed candidates (Board::exclude says how the board honours them).
    // Removes candidate `digit` (1..9) from the cell at (row, col): a change pass of that cell.
    // False, nothing done, when the player removed it already. One step of the grid's history.
    bool exclude(int row, int col, int digit);
    // Takes a removal back: the board is rebuilt without it. False, nothing done, when the
    // player had not removed it. One step of the grid's history.
    bool include(int row, int col, int digit);
    const Removals& removals() const { return m_board.removals(); }

    // --- The step finder on what the board shows.
    // The position: the digits the grid shows (typed, and calculated at the current level),
    // those the givens hold marked as givens; each open cell's candidates the digits no digit
    // of its row, column or box rules out, less those the player removed (not what the board's
    // look-ahead removed); unique when the givens have exactly one solution.
    solve::Position position() const;
    // Applies a step as the player would, in the order the step line lists them: each placement
    // typed into its field, each elimination removed (exclude). One step of the grid's history.
    void applyStep(const solve::Step& step);
    // Takes the first step on position() and applies it, again and again, until the grid is
    // full or no step is found, `onStep` seeing each step before it is applied; the position is
    // read afresh after each (uniqueness as at the start). One step of the grid's history.
    solve::Rating path(const std::function<void(const solve::Step&)>& onStep = nullptr);
    // One step back (forth) in the grid's history: each typed digit that differs is deleted,
    // then each one missing typed (over calculated digits first, up to four rounds), with the
    // step's givens and order. False, doing nothing, when there is nothing to undo (redo).
    bool undo();
    bool redo();
    // Sets the help level (0..3) and rebuilds the board from the typed digits at it, the
    // current cell's caption ending the pass.
    void setLevel(int level);
    // The level for the passes to come, with nothing rebuilt: for a session whose grid is
    // still empty (the level remembered from the last run).
    void useLevel(int level) { m_board.useLevel(level); }
    // The hint: the first step of the step finder on position() (the player's digits, the
    // calculated ones at the current level, the player's own removals), or why there is none,
    // with a beep (Beep::Default). Changes nothing.
    StepHint hint();
    // The same step applied as the player would (applyStep), the field of its first placement
    // given the focus first: one step of the grid's history. When there is none, it beeps and
    // changes nothing.
    StepHint applyHint();
    // What keeps the step finder from `p`, the player's view (position()), in the order the
    // hint tells it: a red cell (Error), a full grid (Full), a contradiction; Step for nothing.
    StepHint::Found obstacle(const solve::Position& p) const;
    // Checks the typed digits, the givens apart from the user's own (findMistakes) within
    // `limits`, and marks the cells the findings name until the next edit (checked).
    CheckFound check(const CheckLimits& limits = {});
    // The same in two halves, for a check run off the GUI thread: what to check, the puzzle's
    // givens as they arrived and the user's digits as typed (a rebuild after a conflict may
    // have erased some of either from the grid) ...
    CheckAsked askCheck() const;
    // ... and what the check of `asked` found: the cells its findings name are marked until
    // the next edit (the fixes, else the givens to remove, the cells where two solutions
    // differ, or the marks that removed the one solution's digit and the user's digits that
    // disagree with it). False, with nothing marked, when the grid or the marks changed since
    // it was asked: the findings are another grid's.
    bool checked(const CheckAsked& asked, const Mistakes& mistakes);

    // A new puzzle is asked for, to go into the grid as it stands now ...
    void puzzleAsked();
    // ... and has come: entered, unless the grid changed meanwhile (false then, the grid left
    // as the user made it).
    bool enterNewPuzzle(const Puzzle& puzzle);

    // With `on`, a file opened from then on is indexed on a thread of its own, so that a long
    // collection holds nothing up: collection().count grows while collection().reading, as
    // refreshCollection() finds. Off at first: the index is complete when a file is opened.
    void indexInBackground(bool on) { m_background = on; }
    // Takes the background index's progress into collection(); true when it changed.
    bool refreshCollection();

    // Enters puzzle `number` of the file at `path` and follows the file (next, previous, the
    // place in it): a game in progress (a library line) as the player left it, its givens
    // entered as a puzzle's, then the player's digits typed in reading order, then each mark
    // removed, all one step of the grid's history. False with the reason in `error` (the file
    // named `shownAs` when given), nothing changed.
    bool openFile(const std::string& path, int number, std::string& error,
                  std::string_view shownAs = {});
    // The grid holds puzzle `number` of the file at `path` already (the command line): the
    // file is followed without entering it again; a game in progress then gets its player's
    // digits and marks (playOn). False, nothing changed, when the file or its puzzle is not
    // there or not what the grid holds.
    bool followFile(const std::string& path, int number);
    // Enters the puzzle `by` places on in the file followed. False with `error` empty past
    // either end (nothing done), or with the reason when the file cannot be read there.
    bool move(int by, std::string& error);
    // Enters a puzzle that comes from no file (a text dropped): no file is followed from then on.
    void enterLoosePuzzle(const Puzzle& puzzle);
    const CollectionPlace& collection() const { return m_place; }
    // The place collection() stands at, as the grid's history keeps it: undo and redo bring
    // it back with the grid (the file opened again when it is another one, and followed no
    // more when it cannot be).
    PuzzlePlace place() const { return {m_place.number, m_placeFile}; }
    // Puzzle `number` (1-based) of the file followed, read without entering it (to print the
    // collection); nullopt with the reason in `error`, or with none when no file is followed.
    std::optional<FilePuzzle> collectionPuzzle(int number, std::string& error);
    // The text of a file holding the givens in `form` (and, in the library form, the player's
    // digits and marks apart), with the metadata of the puzzle entered from a file when the
    // givens are still that puzzle.
    std::string fileText(PuzzleForm form) const;

    // --- What it holds.
    const Board& board() const { return m_board; }
    int level() const { return m_board.level(); }
    // The text of the field of (row, col).
    const std::string& text(int row, int col) const { return m_fields.text(9 * row + col); }
    // The digits the user typed: each field holding exactly one digit 1-9 whose cell is not
    // calculated (typed, or typed and then found in conflict); every other cell blank.
    Puzzle typedDigits() const;
    // The digits the board holds: typed and calculated; cells empty or in error blank.
    Puzzle boardDigits() const;
    // What Copy Grid copies: the typed digits, and the calculated ones where none is typed.
    Puzzle gridDigits() const;
    const Givens& givens() const { return m_givens; }
    // The field of (row, col) holds a given of a puzzle that arrived whole (a paste, a file, a
    // new puzzle, the command line), one digit 1-9: the window asks before typing over it.
    bool givenArrived(int row, int col) const;
    const GridHistory& history() const { return m_history; }
    // The cells the last check marked (9 * row + col), in reading order; empty after an edit.
    const std::vector<int>& marks() const { return m_marks; }
    // The caption last shown (a pass's or a cell's), newline included.
    const std::string& caption() const { return m_caption; }

private:
    // While one lives, the user's edits make one step of the grid's history, recorded when the
    // last one goes.
    class OneStep;

    // TextFields::Listener
    void written(int cell, const char* utf8) override;
    void invalidated(int cell) override;

    template <class Run>
    void runPass(Run&& pass);
    // Empties every field holding text, in reading order, then types `puzzle`'s givens.
    void typeGrid(const Puzzle& puzzle);
    // No removals from then on; a rebuild when there were any.
    void dropRemovals();
    // position() without its uniqueness.
    solve::Position shownPosition() const;
    // What the hint finds, without a beep.
    StepHint findHint() const;
    void followFocus();
    void setMarks(std::vector<int> cells);
    // A step of the grid's history when the typed digits (or which are givens) changed, unless
    // a whole command is under way.
    void recordStep();
    void restore(const TypedGrid& grid);
    // Brings back a grid shown as it arrived (TypedGrid::asArrived) below the full look-ahead:
    // its givens entered as a puzzle is, then the user's digits typed in the user's order.
    void reenter(const TypedGrid& grid);
    std::array<std::string, 81> texts() const;
    void enterFromFile(const FilePuzzle& puzzle);
    // Types the player's digits of a game in progress (a library line) into the cells its
    // givens leave open, in reading order as by hand, then removes each of its marks: one step.
    void playOn(const FilePuzzle& puzzle);
    // Follows `file`, opened from `path`, at its puzzle `number` (m_file, m_place).
    void follow(std::unique_ptr<PuzzleFile> file, const std::string& path, int number);
    // Follows no file.
    void unfollow();
    // Brings back `place` (undo, redo), with its puzzle's metadata.
    void returnTo(const PuzzlePlace& place);
    // Indexes m_file, on a thread of its own when m_background says so.
    void startIndex();

    platform::Backend& m_services;
    SessionView& m_view;
    TextFields m_fields;
    Board m_board;
    Givens m_givens;
    GridHistory m_history;
    int m_stepDepth = 0;  // OneSteps living, or a step being undone or redone
    // Each cell's digit as the last edit left it, given or the user's (0 for none, or for a
    // text that is no digit): what the user typed, where a rebuild after a conflict erased the
    // digit from the field since.
    Puzzle m_asTyped{};
    // What the board shows: the givens as they arrived and what followed from each digit typed
    // since (TypedGrid::asArrived), or all that follows from the typed digits.
    bool m_asArrived = false;
    std::vector<int> m_marks;
    std::string m_caption;
    int m_captionKeptFor = -1;            // see keepCaptionFor: 9 * row + col, or -1
    std::array<std::string, 81> m_asked;  // the texts when a new puzzle was asked for
    std::unique_ptr<PuzzleFile> m_file;   // the file followed, if any
    CollectionPlace m_place;
    std::shared_ptr<const std::string> m_placeFile;  // m_place.path, as the history shares it
    bool m_background = false;                       // files are indexed on a thread of their own
};
