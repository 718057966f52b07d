// The keys of the grid that its fields must not see as typing, caught before they do: the
// arrow keys move the current cell (no wrap-around; the key still reaches the field it was
// meant for), and a paste of a whole puzzle enters it instead of pasting text. Installed on
// each field of the main window.
#pragma once

#include <QObject>
#include <functional>

class Board;

class GridKeys : public QObject {
    Q_OBJECT

public:
    // `pastePuzzle` enters the clipboard's puzzle, false when it holds none.
    GridKeys(Board& board, std::function<bool()> pastePuzzle, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Board& m_board;
    std::function<bool()> m_pastePuzzle;
};
