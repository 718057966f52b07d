// The main window: a dialog holding the 9 x 9 grid of entry fields in nine framed boxes. It
// owns the board, routes each field's change notification to the change pass and each focus
// notification to the status caption, paints calculated cells blue and cells in error red,
// moves the current cell with the arrow keys, keeps Enter and Escape from closing it and
// adds the About entry to the system menu.
#pragma once

#include "board/board.h"
#include "platform/dialog.h"

class CXolvikDlg : public platform::CDialog {
public:
    explicit CXolvikDlg(platform::CWnd* pParent = nullptr);
    ~CXolvikDlg() override;

    const platform::MsgMap* GetMessageMap() const override;

protected:
    void DoDataExchange(platform::CDataExchange* pDX) override;

public:
    platform::BOOL PreTranslateMessage(platform::MSG* pMsg) override;

protected:
    platform::BOOL OnInitDialog() override;

    void OnSysCommand(platform::UINT nID, platform::LPARAM lParam);
    void OnPaint();
    platform::HCURSOR OnQueryDragIcon();
    platform::HBRUSH OnCtlColor(platform::CDC* pDC, platform::CWnd* pWnd, platform::UINT nCtlColor);

    // The per-cell handlers: the field of cell (Row, Col), 0-based, changed or gained the focus.
    template <int Row, int Col>
    void OnChange() {
        m_board.chgCel(Row, Col);
    }
    template <int Row, int Col>
    void OnSetFocus() {
        m_board.dispCel(Row, Col);
    }

public:
    Board m_board;                 // cells, groups, snapshot and the current cell
    platform::HICON m_hIcon;       // the application icon
    platform::CBrush m_brErr;      // background of a cell in error
    platform::CBrush m_brCalc;     // background of a calculated cell
    platform::COLORREF m_clrErr;   // light red
    platform::COLORREF m_clrCalc;  // light blue
    platform::CEdit m_edit[81];    // the fields, box by box (field k: 9 * box + place)

private:
    struct Map;  // builds the message map
};
