#include "ui/xolvik_dlg.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/app.h"
#include "ui/about_dlg.h"
#include "ui/resource.h"

using namespace platform;

// The message map: system command, paint, drag icon, the 81 change notifications (cells in
// row-major order), control colour, the 81 focus notifications (the same order).
struct CXolvikDlg::Map {
    static constexpr int ctlOfCell(int k) { return ctlOfField(fieldOf(k / 9, k % 9)); }

    template <std::size_t... K>
    static constexpr std::array<MsgMapEntry, 3 + 81 + 1 + 81> build(std::index_sequence<K...>) {
        return {{
            onSysCommand<&CXolvikDlg::OnSysCommand>(),
            onPaint<&CXolvikDlg::OnPaint>(),
            onQueryDragIcon<&CXolvikDlg::OnQueryDragIcon>(),
            onEnChange<&CXolvikDlg::OnChange<K / 9, K % 9>>(ctlOfCell(K))...,
            onCtlColor<&CXolvikDlg::OnCtlColor>(),
            onEnSetFocus<&CXolvikDlg::OnSetFocus<K / 9, K % 9>>(ctlOfCell(K))...,
        }};
    }
};

CXolvikDlg::CXolvikDlg(CWnd* pParent) : CDialog(IDD_XOLVIK_DIALOG, pParent), m_board(this) {
    m_board.m_curRow = 0;
    m_board.m_curCol = 0;
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
    m_clrErr = RGB(255, 100, 100);
    m_clrCalc = RGB(100, 100, 255);
    m_brErr.CreateSolidBrush(m_clrErr);
    m_brCalc.CreateSolidBrush(m_clrCalc);
}

CXolvikDlg::~CXolvikDlg() = default;

const MsgMap* CXolvikDlg::GetMessageMap() const {
    static constexpr auto entries = Map::build(std::make_index_sequence<81>());
    static const MsgMap map{CDialog::GetMessageMap(), entries.data(), entries.size()};
    return &map;
}

void CXolvikDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 81; ++k) {
        DDX_Control(pDX, ctlOfField(k), m_edit[k]);
    }
}

BOOL CXolvikDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        int& row = m_board.m_curRow;
        int& col = m_board.m_curCol;
        switch (pMsg->wParam) {
            case VK_RETURN:
            case VK_ESCAPE:
                // Not the dialog manager's: the window has no buttons to press and never closes
                // on these keys. The focused field gets them.
                return FALSE;
            case VK_LEFT:
                if (col > 0) {
                    --col;
                }
                break;
            case VK_UP:
                if (row > 0) {
                    --row;
                }
                break;
            case VK_RIGHT:
                if (col < 8) {
                    ++col;
                }
                break;
            case VK_DOWN:
                if (row < 8) {
                    ++row;
                }
                break;
            default:
                return CDialog::PreTranslateMessage(pMsg);
        }
        platform::CEdit* edit = m_board.m_cel[row][col].edit;
        edit->SetFocus();
        edit->SetSel(0, 10);
        // The key still goes to the field it was meant for.
        return FALSE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CXolvikDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // The About entry's command must lie in the system command range.
    static_assert((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX && IDM_ABOUTBOX < 0xF000);
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_board.initBoard(m_edit);

    // A screen reader names each field by its cell.
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            char name[24];
            std::snprintf(name, sizeof name, "Row %d, column %d", row + 1, col + 1);
            m_board.m_cel[row][col].edit->SetAccessibleName(name);
        }
    }
    return TRUE;
}

void CXolvikDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CXolvikDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        // The icon in the middle of the client area.
        int cxIcon = GetSystemMetrics(SM_CXICON);
        int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        int x = (rect.Width() - cxIcon + 1) / 2;
        int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
}

HCURSOR CXolvikDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}

HBRUSH CXolvikDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const Cel& cel = m_board.m_cel[row][col];
            if (cel.edit != pWnd) {
                continue;
            }
            if (cel.stat == STAT_ERR) {
                pDC->SetBkMode(OPAQUE);
                pDC->SetBkColor(m_clrErr);
                return m_brErr;
            }
            if (cel.stat == STAT_CALC) {
                pDC->SetBkMode(OPAQUE);
                pDC->SetBkColor(m_clrCalc);
                return m_brCalc;
            }
            return hbr;
        }
    }
    return hbr;
}
