// SPDX-License-Identifier: MIT
// The candidate map: a tool window beside the grid that draws the whole board at once, each
// typed digit large in the text colour, each calculated one large in blue, a cell in error on
// red, and an open cell's candidates small in fixed places (1 top left ... 9 bottom right).
// Givens are drawn in bold, the player's own digits in the normal weight, and the candidates
// the player removed struck through in red. It marks the current cell and highlights every
// cell holding a digit (as a candidate or placed) chosen by a click or Alt and a digit.
// The player plays in it as in the grid (keyList): a click or a move makes a cell the current
// one, a digit or a deletion is typed into the cell's field by the window, a mark goes to the
// session, each through what the map signals. It reads the session (its board, its marks and
// the text of a cell in error) and never changes it; it repaints only the cells that changed
// since it last looked, and does nothing while closed.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "solve/position.h"
#include "solve/step.h"
#include "ui/board_painter.h"
#include "ui/board_picture.h"
#include "ui/hint_detail.h"

class Session;

class CandidateMap : public QWidget {
    Q_OBJECT

public:
    // `session` outlives the map. `focusCell` makes (row, col), 0-based, the current cell as
    // its field's focus does, leaving the keyboard where it is. A tool window of `owner`,
    // hidden until setOpen(true).
    CandidateMap(const Session& session, std::function<void(int row, int col)> focusCell,
                 QWidget* owner);
    ~CandidateMap() override;

    // The tooltip of a cell (0-based); by default its state and candidates in words.
    void setExplainer(std::function<QString(int row, int col)> explainer);
    // Shows the map, where the user left it last time (the settings), or hides it; the
    // settings remember which.
    void setOpen(bool open);
    // The map was open when the program last ended (the settings): it opens again with its
    // owner.
    static bool openBefore();
    // Brings the drawing up to the board: repaints the cells whose state, digit, candidates
    // or current-cell mark changed since the last look. Nothing while the map is closed.
    void refresh();

    // Shows `step`'s pattern over the board until clearStep(): with Cells, the pattern's cells
    // tinted (no candidates, nothing it concludes); with Whole, the pattern's cells and
    // candidates coloured by role, the candidates it eliminates struck through, the cell it
    // places framed, the units it stands in outlined lightly, and for a chain its links drawn
    // (strong solid, weak dashed) between its nodes' candidates. Name shows nothing. The
    // colours are step_picture.h's; the board's own changes are drawn under it as ever.
    // With `at`, the board is drawn as that position holds it while the step is shown (a later
    // step of the solution path, over the position the steps before it leave): its digits,
    // givens bold, and its candidates.
    void showStep(const solve::Step& step, HintDetail detail,
                  std::optional<solve::Position> at = std::nullopt);
    void clearStep();
    // A step's cells or pattern are drawn (Cells or Whole, until clearStep()).
    bool showsStep() const;

    // What cell (row, col) shows, for tests: "F5" typed, "C5" calculated, "X" and the field's
    // text in error, ".1238" open with its candidates; "@" added for the current cell, "*"
    // for a highlighted one. Then what a step shown draws there: "#" for a cell tinted at
    // Cells; at Whole "+" and a role's name (roleName, "+Subset") for each role its tint and
    // candidates are coloured for, in the order of solve::Role, "!" and the digits it
    // eliminates there ("!47"), "=" and the digit it places ("=5").
    QString shown(int row, int col) const;
    // The digit highlighted, 1..9, or 0 for none; toggles as a click or a key does.
    int highlighted() const { return m_highlight; }
    void toggleHighlight(int digit);
    // How many cells the last refresh marked for repainting.
    int repaintedLast() const { return m_repainted; }
    // Where cell (row, col) is drawn, in the map's coordinates.
    QRectF cellRect(int row, int col) const;
    // The cell's state and candidates in words: the default tooltip, and what a screen reader
    // is told.
    QString describe(int row, int col) const;
    // The cell at `pos`; false outside the grid.
    bool cellAt(QPointF pos, int& row, int& col) const;
    // The digit whose candidate's place in cell (row, col) holds `pos`, 1..9.
    int placeAt(QPointF pos, int row, int col) const;

    // The keys of the map, as its context menu and the help window list them: the keys, and
    // what they do.
    struct Key {
        QString keys;
        QString what;
    };
    static QList<Key> keyList();
    // The side of a map whose candidates are at least as tall as the digits of `font` (the
    // grid's), 44-pixel cells at the least.
    static int readableSide(const QFont& font);
    // The pixel size of the candidates as drawn now.
    int candidatePixels() const;

signals:
    // The user closed the map's window.
    void closedByUser();
    // The player typed `text` into cell (row, col) in the map: a digit "1".."9", or "" to empty
    // the cell.
    void typed(int row, int col, const QString& text);
    // The player removed candidate `digit` (1..9) of cell (row, col), or restored it.
    void markToggled(int row, int col, int digit);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // What cell (row, col) shows now: the board's, and the field's text in error.
    PictureCell lookOf(int row, int col) const;
    // The step's marks in shown().
    QString stepMarks(int row, int col) const;
    void repaintCell(int row, int col);
    void saveGeometryNow() const;
    void hideKeepingTheKeyboard();
    // Shows the map where it was last time (or, the first time, beside its owner), drawn
    // afresh; with `keepKeyboard` the owner keeps the keyboard if it had it.
    void showMap(bool keepKeyboard);
    QWidget* owner() const { return parentWidget(); }
    // Brought within the available area of the screen it stands on most (else its owner's),
    // as large as it was where that fits.
    void keepOnScreen();
    // Moves the current cell to (row, col), keeping the keyboard in the map.
    void moveTo(int row, int col);

    const Session& m_session;
    std::optional<solve::Position> m_stepAt;  // drawn in the board's place (showStep)
    std::function<void(int, int)> m_focusCell;
    std::function<QString(int, int)> m_explainer;
    // The cells as last drawn: a cell that differs from its board's is repainted. The current
    // cell and the highlight are set there when painting; the step shown is kept there.
    BoardPicture m_look;
    bool m_fresh = true;  // every cell is drawn afresh at the next refresh
    int m_curRow = -1;    // the current cell as last drawn
    int m_curCol = -1;
    int m_highlight = 0;        // the highlighted digit, 0 for none
    BoardPainter m_painter;     // keeps the digits laid out for the cell size
    int m_repainted = 0;        // see repaintedLast
    bool m_ownerShown = false;  // the owner was shown once (and the map opened if it was open)
};
