// SPDX-License-Identifier: MIT
// The main window: the grid (ui/grid.h) over a session (game/session.h), the status line under
// it and the why panel under that, the candidate map beside it, and the window's commands. The
// window keeps no rule of the game: it passes the user's edits and commands to the session and
// shows what the session did (each pass's caption, beeps and selections, the cells' colours)
// and what its commands found (the check's message, the hint's step, the puzzle's place in
// its collection). Enter and Escape never close it; F1 opens the help window.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "game/session.h"
#include "solve/make_puzzle.h"
#include "ui/classic_dialog.h"
#include "ui/commands.h"
#include "ui/grid.h"
#include "ui/hint_detail.h"
#include "ui/print_choices.h"
#include "ui/print_sheet.h"
#include "ui/status_line.h"

class CandidateMap;
class PathWindow;
class PuzzleFiles;
class WhyPanel;

class CXolvikDlg : public ClassicDialog, private SessionView {
    Q_OBJECT

public:
    // `services` shows the session's captions, beeps, trace and wait cursor.
    explicit CXolvikDlg(platform::Backend& services, QWidget* parent = nullptr);
    // Stops a check and a search for a new puzzle still running and waits for their threads.
    ~CXolvikDlg() override;

    // Enters `puzzle` (Session::enterPuzzle); what the status line said of the puzzle before
    // goes.
    void enterPuzzle(const Puzzle& puzzle);
    // Enters the clipboard's puzzle (問題の貼り付け); when it holds none, false after saying
    // why in the status line, with a beep.
    bool pastePuzzle();
    // The grid holds puzzle `number` of the file at `path` (from the command line): Next and
    // Previous go on through the file. `path` is the name's bytes, which need not be UTF-8.
    void followFile(const std::string& path, int number);
    // Ctrl+V or Shift+Insert in `field`: the clipboard read once, its puzzle entered, or else
    // its text inserted into the field as far as the field holds.
    void paste(platform::QtField* field);
    // Copies the typed digits (or with `grid`, the digits the grid shows, calculated ones
    // too) as one line.
    void copyPuzzle(bool grid);
    // Copies the pencil-mark grid of what the grid shows: each digit, and each open cell's
    // candidates less the player's marks (Session::position).
    void copyPencilMarks();
    // Makes a new puzzle of `level` (as rated here) off the GUI thread and enters it (unless
    // the grid changed meanwhile), its level and score in the status line; ignored while one
    // is being made. The status line says that the search runs until it ends or is stopped.
    // When no thread can be started, the status line says so and nothing changes.
    void newPuzzle(solve::Level level);
    // Stops the search for a new puzzle (Escape): the grid stays as it is.
    void stopNewPuzzle();
    bool generating() const { return m_generating; }
    // Checks the grid (Session::askCheck) off the GUI thread, the window usable meanwhile, and
    // says what it found in a message box (CheckMessage); the cells it names stay marked until
    // the next edit. While it runs the status line says so, and Escape or the Check entry
    // (then Stop Checking) stops it. It ends after kCheckBudget with what it found until then.
    // When the grid changed meanwhile, its findings are dropped and the status line says so.
    // When no thread can be started, the check runs on the GUI thread.
    void checkPuzzle();
    void stopCheck();
    bool checking() const { return m_checking; }
    // What runs a check: runCheck, unless a test puts something slower in its place.
    using CheckRun = std::function<Mistakes(const CheckAsked&, const CheckLimits&)>;
    void setCheckRun(CheckRun run) { m_checkRun = std::move(run); }
    // The time a check may take: kCheckBudget, unless a test sets another.
    void setCheckBudget(std::chrono::milliseconds budget) { m_checkBudget = budget; }
    static constexpr std::chrono::milliseconds kCheckBudget{2000};
    // Clear, undo and redo across the grid (Session::clear, undo, redo).
    void clearGrid();
    void undoGrid() { stepGrid(&Session::undo); }
    void redoGrid() { stepGrid(&Session::redo); }
    // Print (with Qt's print dialog and a preview) and Export (to a file chosen in Qt's file
    // dialog): what to print asked first (ui/print_choices.h).
    void printSheet();
    void exportSheet();
    // The sheet `choice` asks for: the grid as the session holds it, or every puzzle of the
    // collection followed; nullopt with why in `error` (a solution asked of givens without one).
    std::optional<Sheet> sheetFor(const PrintChoice& choice, QString& error);
    // The help window: the keys and the commands, over `owner` (this window when null).
    void showHelp(QWidget* owner = nullptr);

    // The game the window shows, and its parts.
    const Session& session() const { return m_session; }
    // The player's commands the window has no entry of its own for (a pencil mark) go to it.
    Session& session() { return m_session; }
    Grid* grid() const { return m_grid; }
    const Commands& commands() const { return m_commands; }
    PuzzleFiles* files() const { return m_files; }
    CandidateMap* candidateMap() const { return m_map; }
    PathWindow* pathWindow() const { return m_path; }
    QColor markColor() const { return m_grid->markColor(); }
    // For tests: the texts of the status line, and of the why panel while it is open.
    QString statusText() const { return m_status->text(); }
    QString statusNote() const { return m_status->note(); }
    QString whyShown() const;

private:
    // SessionView: the grid shows the session's texts and takes its typing and focus; each
    // pass's caption, beeps and selections are shown, then the cells' colours, the map and
    // the why panel.
    void written(int row, int col, const char* utf8) override;
    void invalidated(int row, int col) override;
    void type(int row, int col, const std::string& utf8) override;
    void focus(int row, int col) override;
    bool focusedCell(int& row, int& col) const override;
    void currentMoved() override;
    void passEnded(const Outcome& outcome) override;
    void marksChanged() override { m_grid->showMarks(); }
    void historyChanged() override;

    // The map's play: the current cell moved to (row, col) in the map; a digit or "" typed
    // into a cell there (into its field, as the grid's keys do; over a given refused); a
    // candidate removed or restored there (Session::exclude, include), with a beep on a cell
    // holding a digit.
    void followMap(int row, int col);
    void typeFromMap(int row, int col, const QString& text);
    void toggleMark(int row, int col, int digit);
    // A key would have typed over a given of a puzzle that arrived whole: a beep, and the
    // status line says how to change it.
    void refuseGiven();

    // Every command of the window, made once and added to the window menu (and so to every
    // field's context menu) in the order the menu shows them (ui/xolvik_dlg_commands.cpp).
    // Their access keys differ from each other and from those of a field's own entries (Undo U,
    // Redo R, Cut T, Copy C, Paste P) in both languages.
    void createCommands();
    // The entry mode was turned on or off: remembered, and said in the status line.
    void entryModeChanged();
    // Undo or redo across the grid, with the puzzle's place in its collection.
    void stepGrid(bool (Session::*step)());
    // What the status line says at its right end of the puzzle entered (its place in its
    // collection, its name and source, or why a paste was no puzzle), beside the entry mode.
    void setPuzzleNote(const QString& note);
    void showNote();
    // Enters the puzzle of a pasted text; false, saying why where it looked meant as one, when
    // it holds none.
    bool enterPasted(const QByteArray& bytes);
    // Enters the new puzzle, unless the grid changed while it was being made: then the grid
    // stays as the user left it and the status line says the puzzle was dropped.
    // `generation` tells a puzzle of a search since stopped, which is dropped.
    void puzzleGenerated(const std::optional<solve::MadePuzzle>& made, unsigned generation);
    // The search for a new puzzle ended: the status line's note as before it.
    void searchEnded();
    // The user chose help level `level`: remembered, and the board rebuilt at it.
    void setHelpLevel(int level);
    // The why panel opened or closed (the window grows by its height while it is open).
    void toggleWhy();
    // The why panel, while open, shows the current cell's reasons.
    void showWhy();
    // Finds, off the GUI thread, the technique behind each of `wanted` (candidates of the
    // current cell the look-ahead removed) and shows the why panel again as each is found.
    void nameRemovals(const std::vector<solve::Candidate>& wanted);
    // The hint (ui/xolvik_dlg_hint.cpp): the first press finds the step finder's next step on
    // the player's view (Session::hint) and shows as much of it as the hint detail asks (the
    // status line names it; the why panel says it; the map draws its pattern, opening for it);
    // a second press on the same position, or the Apply entry, applies it (Session::applyHint)
    // and the why panel then tells the step applied. With nothing to give the status line says
    // why.
    void hint();
    void applyHint();
    void showHint(const solve::Step& step);
    // The pattern of `step` on the map, as much as `detail` asks (nothing, for the name alone),
    // the map opening for it; over position `at` instead of the board when given.
    void showOnMap(const solve::Step& step, HintDetail detail,
                   std::optional<solve::Position> at = std::nullopt);
    // No hint shown any more: the map without its pattern, the why panel back to the cell's.
    void clearHint();
    // The why panel tells `lines` for the current cell (until the grid changes), and the
    // status line `status`.
    void tellStep(const QStringList& lines, const QString& status);
    // The why panel's lines for `step`: its technique, and its cells or its sentence.
    QStringList stepLines(const solve::Step& step, HintDetail detail) const;
    static QString noHintText(StepHint::Found found);
    // How much a hint shows: remembered between runs.
    static HintDetail savedHintDetail();
    void setHintDetail(HintDetail detail);
    // The solution path's window opened or closed; a step chosen in it is shown as a hint is.
    // While it is open it follows the grid, once the passes of a command are over.
    void togglePath();
    void showPathStep(const solve::Step& step, const solve::Position& before);
    void pathLater();
    // The path window given the player's view, or why there is no path from it.
    void followWithPath();
    // The puzzle's rating, worked out off the GUI thread whenever the givens have changed once
    // the passes are over (a paste, a file, typed givens with the entry mode off), and said in
    // the status line and the check's message (ui/xolvik_dlg_rating.cpp).
    void rateLater();
    void rateGivens();
    void startRating();
    void ratingEnded(const Puzzle& givens, const std::optional<solve::Rating>& rating);
    // A new puzzle arrives rated: `givens` need no rating of their own.
    void ratedOnArrival(const Puzzle& givens, const solve::Rating& rating);
    // The rating's words for the status line: none while it is worked out, when the givens
    // have no single solution, or when the puzzle note says it already.
    QString ratingNote() const;
    // The check of m_checkAsked ended with `found` (ui/xolvik_dlg_check.cpp).
    void checkEnded(const Mistakes& found);
    // The Check entry and Escape as they are while a check runs, or not.
    void showChecking();

    platform::Backend& m_services;
    Session m_session;
    Grid* m_grid = nullptr;          // children of the window
    StatusLine* m_status = nullptr;  // under the grid
    WhyPanel* m_whyPanel = nullptr;  // under the status line
    CandidateMap* m_map = nullptr;   // a tool window of the window's
    PathWindow* m_path = nullptr;    // another
    PuzzleFiles* m_files = nullptr;  // Open, Save, drops, a collection
    Commands m_commands;
    QString m_puzzleNote;       // see setPuzzleNote
    QString m_noteBeforeNew;    // the puzzle note before a new puzzle was asked for
    QString m_searchNote;       // the note while it is being made
    bool m_generating = false;  // a new puzzle is being made
    unsigned m_generation = 0;  // counts the searches started and stopped
    std::jthread m_generator;   // makes it
    bool m_checking = false;    // a check runs
    CheckAsked m_checkAsked;    // what it checks
    std::jthread m_checker;     // runs it
    CheckRun m_checkRun;
    Puzzle m_ratedGivens{};                 // the givens rated last (or being rated)
    std::optional<solve::Rating> m_rating;  // their rating, once known and unique
    bool m_ratingInNote = false;            // the puzzle note says it (a new puzzle)
    bool m_rateQueued = false;              // a look at the givens is due
    bool m_entryEnded = false;              // the entry mode was turned off: rate what it typed
    bool m_ratingRuns = false;              // m_rater works
    std::jthread m_rater;                   // works out the rating
    std::chrono::milliseconds m_checkBudget = kCheckBudget;
    HintDetail m_hintDetail = HintDetail::Whole;
    std::optional<solve::Step> m_hint;  // the hint shown, not yet applied
    solve::Position m_hintPosition;     // the position it was found on
    bool m_applyingHint = false;        // its passes keep what the window shows of it
    QStringList m_hintWhy;              // what the why panel says for cell m_hintWhyCell
    int m_hintWhyCell = -1;             // after a hint; -1 for none
    bool m_pathQueued = false;          // the path window is due to follow the grid
    // The why panel's technique for a candidate the look-ahead removed (9 * cell + digit - 1),
    // empty for none, as found since the grid last changed (m_namerGeneration counts the
    // changes); m_namer finds those of m_naming, for the grid of generation m_namingFor.
    QHash<int, QString> m_namedRemovals;
    unsigned m_namerGeneration = 0;
    std::vector<solve::Candidate> m_naming;
    unsigned m_namingFor = 0;
    std::jthread m_namer;
};
