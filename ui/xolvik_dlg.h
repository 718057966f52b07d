// The main window: the 9 x 9 grid of entry fields in nine framed boxes, bound to the board's
// cells. Each field's change runs the change pass and each focus shows the cell's caption;
// calculated cells paint blue and cells in error red; the arrow keys move the current cell;
// Enter and Escape never close the window; the window menu offers the About box.
#pragma once

#include <QColor>
#include <QIcon>

#include "board/board.h"
#include "ui/classic_dialog.h"
#include "ui/status_line.h"

// The About entry's command in the window menu.
constexpr int IDM_ABOUTBOX = 0x0010;

class CXolvikDlg : public ClassicDialog {
public:
    explicit CXolvikDlg(QWidget* parent = nullptr);

    Board m_board;
    QIcon m_hIcon;
    QColor m_clrErr;                // cells in error
    QColor m_clrCalc;               // calculated cells
    platform::QtField* m_edit[81];  // numbered box by box (fieldOf), owned by the window
    StatusLine* m_status;           // under the grid, owned by the window

    // The colour of `field`'s cell: red in error, blue calculated, otherwise invalid (the
    // system's colour).
    QColor OnCtlColor(const platform::QtField& field) const;

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(QKeyEvent* e) override;
    void OnSysCommand(int command) override;
};
