// The main window: the 9 x 9 grid of entry fields in nine framed boxes, bound to the board's
// cells. Each field's change runs the change pass and each focus shows the cell's caption;
// calculated cells paint blue and cells in error red; the arrow keys move the current cell;
// Enter and Escape never close the window; the window menu offers the About box.
#pragma once

#include <QColor>
#include <QIcon>

#include <optional>
#include <thread>
#include <vector>

#include "board/board.h"
#include "board/generate.h"
#include "board/givens.h"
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

class CXolvikDlg : public ClassicDialog {
public:
    explicit CXolvikDlg(QWidget* parent = nullptr);
    // Waits for a puzzle still being made (at most about a second), whose thread calls back.
    ~CXolvikDlg() override;

    Board m_board;
    QIcon m_hIcon;
    QColor m_clrErr;                // cells in error
    QColor m_clrCalc;               // calculated cells
    platform::QtField* m_edit[81];  // numbered box by box (fieldOf), owned by the window
    StatusLine* m_status;           // under the grid, owned by the window

    // The colour of `field`'s cell: red in error, blue calculated, otherwise invalid (the
    // system's colour).
    QColor OnCtlColor(const platform::QtField& field) const;

    // Empties the grid, then types the givens in reading order, each a user's edit of its
    // field through the change pass.
    void enterPuzzle(const Puzzle& puzzle);
    // Enters the clipboard's puzzle; false, doing nothing, when it holds none.
    bool pastePuzzle();
    // Ctrl+V or Shift+Insert in `field`: the clipboard read once, its puzzle entered, or else
    // its text inserted into the field as far as the field holds.
    void paste(platform::QtField* field);
    // Copies the typed digits (or with `grid`, the digits the grid shows, calculated ones
    // too) as one line.
    void copyPuzzle(bool grid);
    // Makes a new puzzle off the GUI thread and enters it; ignored while one is being made.
    // When no thread can be started, the status line says so and nothing changes.
    void newPuzzle(Difficulty difficulty);
    bool generating() const { return m_generating; }
    // Checks the typed digits, the givens apart from the user's own (findMistakes), says what
    // it found in a message box and marks the cells it names until the next edit.
    void checkPuzzle();
    // The cells the last check marked (9 * row + col), in reading order; empty after an edit.
    const std::vector<int>& marks() const { return m_marks; }
    QColor m_clrMark;  // the frame around a marked cell

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* e) override;
    bool PreTranslateMessage(QKeyEvent* e) override;
    void OnSysCommand(int command) override;

private:
    // The digits the user typed: each field holding one digit whose cell is not calculated
    // (typed, or typed and found in conflict).
    Puzzle typedPuzzle() const;

    // The user edited the cell at (row, col): the check's marks go, and the edit is counted
    // as a given or the user's own.
    void edited(int row, int col);
    void setMarks(std::vector<int> cells);
    void puzzleGenerated(const std::optional<Puzzle>& puzzle);

    bool m_generating = false;  // a new puzzle is being made
    std::thread m_generator;    // makes it
    Givens m_givens;
    std::vector<int> m_marks;
};
