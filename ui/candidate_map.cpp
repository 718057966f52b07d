// SPDX-License-Identifier: MIT
#include "ui/candidate_map.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QHelpEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "game/session.h"
#include "ui/candidate_map_accessible.h"
#include "ui/tool_window.h"

namespace {

// The settings keys: the map's window geometry, and whether it was open.
const QString kGeometryKey = QStringLiteral("candidateMap/geometry");
const QString kOpenKey = QStringLiteral("candidateMap/open");

}  // namespace

CandidateMap::CandidateMap(const Session& session, std::function<void(int, int)> focusCell,
                           QWidget* owner)
    : QWidget(owner, Qt::Tool), m_session(session), m_focusCell(std::move(focusCell)) {
    setWindowTitle(tr("候補マップ"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Opening the map leaves the keyboard in the grid.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The owner's palette and font, a dark one too, though the map is a window of its own.
    setAttribute(Qt::WA_WindowPropagation);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(9 * 12, 9 * 12);
    int side = readableSide(owner ? owner->font() : font());
    resize(side, side);
    installCandidateMapAccessible();
    if (owner) {
        owner->installEventFilter(this);
    }
}

bool CandidateMap::openBefore() {
    return QSettings().value(kOpenKey, false).toBool();
}

bool CandidateMap::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Show && watched == parentWidget() && !m_ownerShown) {
        m_ownerShown = true;
        if (openBefore()) {
            // Shown before its owner's window is, so that the window system activates the
            // owner, shown last: the keyboard starts in the grid.
            showMap(false);
        }
    }
    return QWidget::eventFilter(watched, e);
}

CandidateMap::~CandidateMap() {
    if (isVisible()) {
        saveGeometryNow();
    }
}

void CandidateMap::setExplainer(std::function<QString(int, int)> explainer) {
    m_explainer = std::move(explainer);
}

void CandidateMap::setOpen(bool open) {
    QSettings().setValue(kOpenKey, open);
    if (open == isVisible()) {
        return;
    }
    if (!open) {
        saveGeometryNow();
        hideKeepingTheKeyboard();
        return;
    }
    showMap(true);
}

void CandidateMap::showMap(bool keepKeyboard) {
    QByteArray geometry = QSettings().value(kGeometryKey).toByteArray();
    bool placed = !geometry.isEmpty() && restoreGeometry(geometry);
    if (!placed) {
        // The first time: large enough to read the candidates as easily as the grid's digits.
        int side = readableSide(owner() ? owner()->font() : font());
        resize(side, side);
    }
    // Within a screen: settings from another set of screens may put it anywhere, and a large
    // map on a small screen (or at a large scale) is cut down to it.
    keepOnScreen();
    // Everything is drawn afresh when shown.
    m_fresh = true;
    m_curRow = m_curCol = -1;
    QWidget* active = QApplication::activeWindow();
    QWidget::show();
    refresh();
    // Once the window system has given it a frame: beside its owner the first time, to its
    // right, and within the screen again with the frame counted.
    QMetaObject::invokeMethod(
        this,
        [this, placed] {
            if (!placed && owner()) {
                placeBeside(this, owner());
            }
            keepOnScreen();
        },
        Qt::QueuedConnection);
    // The keyboard stays in the grid, also where the window system activates every window it
    // shows (a Wayland compositor decides alone).
    if (keepKeyboard && owner() && (!active || active == owner())) {
        activate(owner());
    }
}

void CandidateMap::keepOnScreen() {
    // A square still, since the grid is.
    ::keepOnScreen(this, owner(), true);
}

int CandidateMap::readableSide(const QFont& font) {
    int digit = QFontInfo(font).pixelSize();
    int cell = 44;
    while (BoardPainter::candidatePixels(cell) < digit) {
        ++cell;
    }
    // As cellRect lays the cells out: the frame's margin around them.
    return 9 * cell + 6;
}

int CandidateMap::candidatePixels() const {
    return BoardPainter::candidatePixels(cellRect(0, 0).width());
}

void CandidateMap::hideKeepingTheKeyboard() {
    ::hideKeepingTheKeyboard(this, owner());
}

void CandidateMap::saveGeometryNow() const {
    QSettings().setValue(kGeometryKey, saveGeometry());
}

void CandidateMap::hideEvent(QHideEvent* e) {
    // Hidden with its owner too, as the program ends: where it stood is kept all the same.
    if (!e->spontaneous()) {
        saveGeometryNow();
    }
    QWidget::hideEvent(e);
}

void CandidateMap::closeEvent(QCloseEvent* e) {
    saveGeometryNow();
    // Closed after its owner, as the program ends (Qt closes every window as it quits): it is
    // open again next time.
    if (owner() && !owner()->isVisible()) {
        QWidget::closeEvent(e);
        return;
    }
    QSettings().setValue(kOpenKey, false);
    e->ignore();
    hideKeepingTheKeyboard();
    emit closedByUser();
}

PictureCell CandidateMap::lookOf(int row, int col) const {
    if (m_stepAt) {
        auto k = static_cast<size_t>(9 * row + col);
        PictureCell cell;
        if (std::uint8_t digit = m_stepAt->digit[k]) {
            cell.kind = m_stepAt->given[k] ? PictureCell::Given : PictureCell::Own;
            cell.digit = digit;
        } else {
            cell.candidates = m_stepAt->candidates[k];
        }
        return cell;
    }
    return cellOf(m_session, row, col, true, m_session.removals());
}

void CandidateMap::refresh() {
    m_repainted = 0;
    if (isHidden()) {
        return;
    }
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            PictureCell now = lookOf(row, col);
            PictureCell& before = m_look.cells[static_cast<size_t>(9 * row + col)];
            if (!m_fresh && now == before) {
                continue;
            }
            before = std::move(now);
            repaintCell(row, col);
            notifyCellChanged(this, 9 * row + col);
        }
    }
    m_fresh = false;
    const Board& board = m_session.board();
    if (board.curRow() != m_curRow || board.curCol() != m_curCol) {
        if (m_curRow >= 0) {
            repaintCell(m_curRow, m_curCol);
        }
        m_curRow = board.curRow();
        m_curCol = board.curCol();
        repaintCell(m_curRow, m_curCol);
    }
}

void CandidateMap::repaintCell(int row, int col) {
    ++m_repainted;
    // Whole pixels: the frame of the current cell lies inside the cell, and the lines over its
    // edges are drawn again within the area, so no neighbour is repainted.
    update(cellRect(row, col).toRect());
}

void CandidateMap::toggleHighlight(int digit) {
    int old = m_highlight;
    m_highlight = old == digit ? 0 : digit;
    // Only the cells holding the old or the new digit change.
    for (int k = 0; k < 81; ++k) {
        const PictureCell& cell = m_look.cells[static_cast<size_t>(k)];
        if ((old && cell.holds(old)) || (m_highlight && cell.holds(m_highlight))) {
            repaintCell(k / 9, k % 9);
        }
    }
}

QRectF CandidateMap::cellRect(int row, int col) const {
    // A square grid as large as the window allows, centred, with a margin for the outer frame.
    double side = std::floor((std::min(width(), height()) - 6) / 9.0);
    double left = std::floor((width() - 9 * side) / 2);
    double top = std::floor((height() - 9 * side) / 2);
    return QRectF(left + col * side, top + row * side, side, side);
}

bool CandidateMap::cellAt(QPointF pos, int& row, int& col) const {
    QRectF first = cellRect(0, 0);
    double side = first.width();
    if (side <= 0) {
        return false;
    }
    int c = static_cast<int>(std::floor((pos.x() - first.left()) / side));
    int r = static_cast<int>(std::floor((pos.y() - first.top()) / side));
    if (r < 0 || r > 8 || c < 0 || c > 8) {
        return false;
    }
    row = r;
    col = c;
    return true;
}

QString CandidateMap::shown(int row, int col) const {
    const PictureCell& look = m_look.cells[static_cast<size_t>(9 * row + col)];
    QString s;
    switch (look.kind) {
        case PictureCell::Given:
        case PictureCell::Own:
            s = QStringLiteral("F%1").arg(look.digit);
            break;
        case PictureCell::Calculated:
            s = QStringLiteral("C%1").arg(look.digit);
            break;
        case PictureCell::Error:
            s = QStringLiteral("X") + look.text;
            break;
        case PictureCell::Open:
            s = QStringLiteral(".");
            for (int d = 1; d <= 9; ++d) {
                if (look.holds(d)) {
                    s += QChar('0' + d);
                }
            }
            if (look.removed) {
                s += '-';
                for (int d = 1; d <= 9; ++d) {
                    if (look.removed >> (d - 1) & 1u) {
                        s += QChar('0' + d);
                    }
                }
            }
            break;
    }
    if (row == m_curRow && col == m_curCol) {
        s += '@';
    }
    if (m_highlight && look.holds(m_highlight)) {
        s += '*';
    }
    return s + stepMarks(row, col);
}

QString CandidateMap::stepMarks(int row, int col) const {
    const StepPicture& step = m_look.step;
    auto k = static_cast<size_t>(9 * row + col);
    QString s;
    if (!step.drawn()) {
        return s;
    }
    if (*step.detail == HintDetail::Cells) {
        return step.fill[k] ? QStringLiteral("#") : s;
    }
    // Each role once, in the order of solve::Role.
    for (solve::Role role : allRoles()) {
        bool has = step.fill[k] == role;
        for (const auto& ink : step.ink[k]) {
            has = has || ink == role;
        }
        if (has) {
            s += '+' + roleName(role);
        }
    }
    auto digits = [](std::uint16_t mask) {
        QString out;
        for (int d = 1; d <= 9; ++d) {
            if (mask >> (d - 1) & 1u) {
                out += QChar('0' + d);
            }
        }
        return out;
    };
    if (step.struck[k]) {
        s += '!' + digits(step.struck[k]);
    }
    if (step.placed[k]) {
        s += '=' + digits(step.placed[k]);
    }
    return s;
}

void CandidateMap::showStep(const solve::Step& step, HintDetail detail,
                            std::optional<solve::Position> at) {
    m_look.step = stepPictureOf(step, detail);
    if (at || m_stepAt) {
        m_stepAt = std::move(at);
        m_fresh = true;
        refresh();
    }
    // Units and links cross many cells: the whole map, in one paint.
    update();
}

void CandidateMap::clearStep() {
    if (m_stepAt) {
        m_stepAt.reset();
        m_fresh = true;
        refresh();
    }
    if (m_look.step.detail) {
        m_look.step = StepPicture{};
        update();
    }
}

bool CandidateMap::showsStep() const {
    return m_look.step.drawn();
}

QString CandidateMap::describe(int row, int col) const {
    PictureCell look = lookOf(row, col);
    QString where = tr("%1 行 %2 列").arg(row + 1).arg(col + 1);
    switch (look.kind) {
        case PictureCell::Given:
        case PictureCell::Own:
            return tr("%1: 入力 %2").arg(where).arg(look.digit);
        case PictureCell::Calculated:
            return tr("%1: 計算 %2").arg(where).arg(look.digit);
        case PictureCell::Error:
            return tr("%1: 誤り「%2」").arg(where, look.text);
        case PictureCell::Open:
            break;
    }
    QStringList digits;
    for (int d = 1; d <= 9; ++d) {
        if (look.candidates >> (d - 1) & 1u) {
            digits << QString::number(d);
        }
    }
    if (digits.isEmpty()) {
        return tr("%1: 候補なし").arg(where);
    }
    return tr("%1: 候補 %2").arg(where, digits.join(' '));
}

void CandidateMap::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    QRectF grid = cellRect(0, 0).united(cellRect(8, 8));
    m_look.current = m_curRow >= 0 ? 9 * m_curRow + m_curCol : -1;
    m_look.highlight = m_highlight;
    m_painter.paint(p, grid, m_look, screenStyle(palette(), font()), e->region());
}

int CandidateMap::placeAt(QPointF pos, int row, int col) const {
    QRectF r = cellRect(row, col);
    double third = r.width() / 3;
    int place = std::clamp(static_cast<int>((pos.y() - r.top()) / third), 0, 2) * 3 +
                std::clamp(static_cast<int>((pos.x() - r.left()) / third), 0, 2);
    return place + 1;
}

void CandidateMap::moveTo(int row, int col) {
    // Whoever makes it the current cell refreshes the map (the window does, as the focus
    // moves).
    m_focusCell(row, col);
}

void CandidateMap::mousePressEvent(QMouseEvent* e) {
    int row = 0;
    int col = 0;
    if (e->button() != Qt::LeftButton || !cellAt(e->position(), row, col)) {
        QWidget::mousePressEvent(e);
        return;
    }
    const PictureCell& look = m_look.cells[static_cast<size_t>(9 * row + col)];
    if (look.kind == PictureCell::Open) {
        // On one of its candidates: that digit is highlighted (or no longer).
        int digit = placeAt(e->position(), row, col);
        if (look.holds(digit)) {
            toggleHighlight(digit);
        }
    }
    // The keyboard comes to the map, to play on from that cell.
    activate(this);
    setFocus(Qt::MouseFocusReason);
    moveTo(row, col);
}

void CandidateMap::contextMenuEvent(QContextMenuEvent* e) {
    int row = 0;
    int col = 0;
    // A right click on a candidate, or on the place of one the player removed, is a mark.
    if (e->reason() == QContextMenuEvent::Mouse && cellAt(e->pos(), row, col)) {
        const PictureCell& look = m_look.cells[static_cast<size_t>(9 * row + col)];
        int digit = placeAt(e->pos(), row, col);
        if (look.kind == PictureCell::Open &&
            (look.holds(digit) || (look.removed >> (digit - 1) & 1u))) {
            // The cell becomes the current one, as the mark's pass makes it on the board.
            moveTo(row, col);
            emit markToggled(row, col, digit);
            return;
        }
    }
    QMenu menu(this);
    menu.addSection(tr("候補マップのキー"));
    for (const Key& k : keyList()) {
        QAction* a = menu.addAction(k.what + QLatin1Char('\t') + k.keys);
        a->setEnabled(false);
    }
    // The window's commands that work here too (undo and redo, the hint, the map's own).
    if (!actions().isEmpty()) {
        menu.addSeparator();
        menu.addActions(actions());
    }
    menu.exec(e->globalPos());
}

QList<CandidateMap::Key> CandidateMap::keyList() {
    return {
        {tr("1 ～ 9"), tr("現在のマスに数字を入れる")},
        {tr("Delete, Backspace"), tr("現在のマスの数字を消す")},
        {tr("Ctrl+1 ～ 9, 候補を右クリック"), tr("候補を消す (もう一度で戻す)")},
        {tr("Alt+1 ～ 9, 候補をクリック"), tr("数字を強調する (もう一度でやめる)")},
        {tr("Alt+0, Esc"), tr("強調をやめる")},
        {tr("矢印, Home, End"), tr("現在のマスを移す (Ctrl+Home, Ctrl+End で盤の端へ)")},
        {tr("Tab, Shift+Tab"), tr("グリッドと同じ順で次のマス、前のマスへ")},
    };
}

void CandidateMap::keyPressEvent(QKeyEvent* e) {
    int key = e->key();
    Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    int digit = key >= Qt::Key_1 && key <= Qt::Key_9 ? key - Qt::Key_0 : 0;
    const Board& board = m_session.board();
    int row = board.curRow();
    int col = board.curCol();
    if (digit && mods == Qt::AltModifier) {
        toggleHighlight(digit);
        return;
    }
    if ((key == Qt::Key_0 && mods == Qt::AltModifier) || (key == Qt::Key_Escape && !mods)) {
        if (m_highlight) {
            toggleHighlight(m_highlight);
        }
        return;
    }
    if (digit && mods == Qt::ControlModifier) {
        emit markToggled(row, col, digit);
        return;
    }
    if (mods & ~Qt::ControlModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    bool ctrl = mods == Qt::ControlModifier;
    if (digit && !ctrl) {
        emit typed(row, col, QString::number(digit));
        return;
    }
    switch (key) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            if (!ctrl) {
                emit typed(row, col, QString());
                return;
            }
            break;
        // As in the grid, Ctrl and Shift with an arrow move too, and nothing wraps around.
        case Qt::Key_Left:
            moveTo(row, std::max(col - 1, 0));
            return;
        case Qt::Key_Right:
            moveTo(row, std::min(col + 1, 8));
            return;
        case Qt::Key_Up:
            moveTo(std::max(row - 1, 0), col);
            return;
        case Qt::Key_Down:
            moveTo(std::min(row + 1, 8), col);
            return;
        case Qt::Key_Home:
            moveTo(ctrl ? 0 : row, 0);
            return;
        case Qt::Key_End:
            moveTo(ctrl ? 8 : row, 8);
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(e);
}

bool CandidateMap::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab: the next or the previous cell in the grid's own order (box by box),
    // round from the last to the first.
    const Board& board = m_session.board();
    int k = (fieldOf(board.curRow(), board.curCol()) + (next ? 1 : 80)) % 81;
    moveTo(rowOfField(k), colOfField(k));
    return true;
}

bool CandidateMap::event(QEvent* e) {
    // Given the keyboard by the window system (no click on it first): the map takes it, having
    // no child to pass it to.
    if (e->type() == QEvent::WindowActivate && !focusWidget()) {
        setFocus(Qt::ActiveWindowFocusReason);
    }
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        int row = 0;
        int col = 0;
        if (cellAt(help->pos(), row, col)) {
            QString text = m_explainer ? m_explainer(row, col) : describe(row, col);
            QToolTip::showText(help->globalPos(), text, this, cellRect(row, col).toAlignedRect());
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    return QWidget::event(e);
}
