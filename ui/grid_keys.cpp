#include "ui/grid_keys.h"

#include <QKeyEvent>

#include "board/board.h"

GridKeys::GridKeys(Board& board, std::function<bool()> pastePuzzle, QObject* parent)
    : QObject(parent), m_board(board), m_pastePuzzle(std::move(pastePuzzle)) {}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* e = static_cast<QKeyEvent*>(event);
    // A whole puzzle on the clipboard is entered; any other text pastes into the field.
    if (e->matches(QKeySequence::Paste)) {
        return m_pastePuzzle();
    }
    if (e->modifiers() & Qt::AltModifier) {
        return false;
    }
    // Shift and Ctrl are not examined: Shift+arrow and Ctrl+arrow move the current cell too.
    int& row = m_board.m_curRow;
    int& col = m_board.m_curCol;
    switch (e->key()) {
        case Qt::Key_Left:
            col -= col > 0;
            break;
        case Qt::Key_Up:
            row -= row > 0;
            break;
        case Qt::Key_Right:
            col += col < 8;
            break;
        case Qt::Key_Down:
            row += row < 8;
            break;
        default:
            return false;
    }
    Field* edit = m_board.m_cel[row][col].edit;
    edit->setFocus();
    edit->select(0, 10);
    // The key still goes to the field it was meant for.
    return false;
}
