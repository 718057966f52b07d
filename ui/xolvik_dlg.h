// The main window: the 9 x 9 grid of entry fields in nine framed boxes, bound to the board's
// cells. Each field's change runs the change pass and each focus shows the cell's caption;
// calculated cells paint blue and cells in error red; the arrow keys move the current cell;
// Enter and Escape never close the window; the window menu offers the About box.
#pragma once

#include <QColor>
#include <QIcon>

#include "board/board.h"
#include "board/generate.h"
#include "board/puzzle.h"
#include "ui/classic_dialog.h"
#include "ui/status_line.h"

// The window menu's commands: the About entry, and the puzzle entries.
constexpr int IDM_ABOUTBOX = 0x0010;
constexpr int IDM_PASTEPUZZLE = 0x0020;
constexpr int IDM_COPYPUZZLE = 0x0030;
constexpr int IDM_COPYGRID = 0x0040;
constexpr int IDM_NEWSIMPLE = 0x0050;  // then easy, intermediate, expert, 0x10 apart
constexpr int IDM_CHECKPUZZLE = 0x0090;

class PuzzleFiles;

class CXolvikDlg : public ClassicDialog {
    friend class PuzzleFiles;  // Open, Save and drops: puzzle_files.h

public:
    explicit CXolvikDlg(QWidget* parent = nullptr);

    Board m_board;
    QIcon m_hIcon;
    QColor m_clrErr;                 // cells in error
    QColor m_clrCalc;                // calculated cells
    platform::QtField* m_edit[81];   // numbered box by box (fieldOf), owned by the window
    StatusLine* m_status;            // under the grid, owned by the window
    PuzzleFiles* m_files = nullptr;  // Open, Save, drops, a collection; owned by the window

    // The colour of `field`'s cell: red in error, blue calculated, otherwise invalid (the
    // system's colour).
    QColor OnCtlColor(const platform::QtField& field) const;

    // Empties the grid, then types the givens in reading order, each a user's edit of its
    // field through the change pass.
    void enterPuzzle(const Puzzle& puzzle);
    // Enters the clipboard's puzzle; false, doing nothing, when it holds none.
    bool pastePuzzle();
    // Copies the typed digits (or with `grid`, the digits the grid shows, calculated ones
    // too) as one line.
    void copyPuzzle(bool grid);
    // Makes a new puzzle off the GUI thread and enters it; ignored while one is being made.
    void newPuzzle(Difficulty difficulty);
    bool generating() const { return m_generating; }
    // Counts the solutions of the typed digits and says how many in a message box.
    void checkPuzzle();

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(QKeyEvent* e) override;
    void OnSysCommand(int command) override;

private:
    // The digits the user typed: each field holding one digit whose cell is not calculated
    // (typed, or typed and found in conflict).
    Puzzle typedPuzzle() const;

    bool m_generating = false;  // a new puzzle is being made
};
