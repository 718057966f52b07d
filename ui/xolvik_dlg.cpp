#include "ui/xolvik_dlg.h"

#include <QKeyEvent>
#include <cstdio>

#include "ui/about_dlg.h"
#include "ui/app_icon.h"
#include "ui/puzzle_files.h"

CXolvikDlg::CXolvikDlg(QWidget* parent) : ClassicDialog(kMainLayout, parent, Qt::Window) {
    m_board.m_curRow = 0;
    m_board.m_curCol = 0;
    m_hIcon = appIcon();
    m_clrErr = QColor(255, 100, 100);
    m_clrCalc = QColor(100, 100, 255);
    for (int k = 0; k < 81; ++k) {
        platform::QtField* field = fields()[k];
        m_edit[k] = field;
        int row = rowOfField(k);
        int col = colOfField(k);
        connect(field, &platform::QtField::changed, this,
                [this, row, col] { m_board.chgCel(row, col); });
        connect(field, &platform::QtField::focused, this,
                [this, row, col] { m_board.dispCel(row, col); });
        field->setBackground([this](const platform::QtField& f) { return OnCtlColor(f); });
        // A right click anywhere in the grid, Shift+F10 and the Menu key reach the window
        // menu's entries too, which a window manager's own menu hides.
        field->setMenuExtension([this](QMenu& menu) { appendWindowMenu(menu); });
    }
    // The status line: under the grid, as wide as its boxes, the window grown by its height.
    QSize grid = size();
    QRect boxes = toPixels(7, 0, 124, 0);
    int height = fontMetrics().height() + 4;
    m_status = new StatusLine(this);
    m_status->setGeometry(boxes.x(), grid.height(), boxes.width(), height);
    setFixedSize(grid.width(), grid.height() + height);
    connect(this, &QWidget::windowTitleChanged, m_status, &StatusLine::setText);
    initDialog();
}

bool CXolvikDlg::OnInitDialog() {
    ClassicDialog::OnInitDialog();
    appendMenu(0);
    appendMenu(IDM_PASTEPUZZLE, QStringLiteral("問題の貼り付け(&P)\tCtrl+V"));
    appendMenu(IDM_COPYPUZZLE, QStringLiteral("問題のコピー(&O)\tCtrl+Shift+C"));
    appendMenu(IDM_COPYGRID, QStringLiteral("盤面のコピー(&G)"));
    appendMenu(0, QStringLiteral("新しい問題(&N)"),
               {{IDM_NEWSIMPLE, QStringLiteral("やさしい(&S)"), {}},
                {IDM_NEWSIMPLE + 0x10, QStringLiteral("簡単(&E)"), {}},
                {IDM_NEWSIMPLE + 0x20, QStringLiteral("普通(&I)"), {}},
                {IDM_NEWSIMPLE + 0x30, QStringLiteral("難しい(&X)"), {}}});
    appendMenu(IDM_CHECKPUZZLE, QStringLiteral("解の確認(&K)..."));
    m_files = new PuzzleFiles(this);
    appendMenu(0);
    for (QAction* action : m_files->actions()) {
        appendMenu(action);
    }
    appendMenu(0);
    appendMenu(IDM_ABOUTBOX, QStringLiteral("バージョン情報 Xolvik(&A)..."));
    setWindowIcon(m_hIcon);

    Field* fields[81];
    for (int k = 0; k < 81; ++k) {
        fields[k] = m_edit[k];
    }
    m_board.initBoard(fields);

    // A screen reader names each field by its cell.
    for (int k = 0; k < 81; ++k) {
        m_edit[k]->setAccessibleName(
            QStringLiteral("Row %1, column %2").arg(rowOfField(k) + 1).arg(colOfField(k) + 1));
    }
    return true;
}

void CXolvikDlg::OnSysCommand(int command) {
    switch (command & 0xFFF0) {
        case IDM_ABOUTBOX: {
            CAboutDlg dlgAbout(this);
            dlgAbout.exec();
            break;
        }
        case IDM_PASTEPUZZLE:
            pastePuzzle();
            break;
        case IDM_COPYPUZZLE:
        case IDM_COPYGRID:
            copyPuzzle((command & 0xFFF0) == IDM_COPYGRID);
            break;
        case IDM_NEWSIMPLE:
        case IDM_NEWSIMPLE + 0x10:
        case IDM_NEWSIMPLE + 0x20:
        case IDM_NEWSIMPLE + 0x30:
            newPuzzle(static_cast<Difficulty>(((command & 0xFFF0) - IDM_NEWSIMPLE) >> 4));
            break;
        case IDM_CHECKPUZZLE:
            checkPuzzle();
            break;
        default:
            ClassicDialog::OnSysCommand(command);
            break;
    }
}

QColor CXolvikDlg::OnCtlColor(const platform::QtField& field) const {
    const Field* edit = &field;
    for (const auto& line : m_board.m_cel) {
        for (const Cel& cel : line) {
            if (cel.edit != edit) {
                continue;
            }
            if (cel.stat == STAT_ERR) {
                return m_clrErr;
            }
            if (cel.stat == STAT_CALC) {
                return m_clrCalc;
            }
            return {};
        }
    }
    return {};
}

bool CXolvikDlg::PreTranslateMessage(QKeyEvent* e) {
    // A whole puzzle on the clipboard is entered; any other text pastes into the field.
    if (e->matches(QKeySequence::Paste) && pastePuzzle()) {
        return true;
    }
    if (e->key() == Qt::Key_C && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        copyPuzzle(false);
        return true;
    }
    int& row = m_board.m_curRow;
    int& col = m_board.m_curCol;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // The window has no buttons to press and never closes on these keys: the focused
            // field gets them.
            return false;
        case Qt::Key_Left:
            if (col > 0) {
                --col;
            }
            break;
        case Qt::Key_Up:
            if (row > 0) {
                --row;
            }
            break;
        case Qt::Key_Right:
            if (col < 8) {
                ++col;
            }
            break;
        case Qt::Key_Down:
            if (row < 8) {
                ++row;
            }
            break;
        default:
            return ClassicDialog::PreTranslateMessage(e);
    }
    Field* edit = m_board.m_cel[row][col].edit;
    edit->setFocus();
    edit->select(0, 10);
    // The key still goes to the field it was meant for.
    return false;
}
