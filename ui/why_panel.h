// SPDX-License-Identifier: MIT
// The why panel: the reasons for the current cell in words (whyText), or the hint's step, in plain
// text wrapped to the panel's width, and under them what the status line had to cut short.
// Hidden until opened; while open it is as tall as the longest reasons take with a few lines
// to spare, so that it never changes height as the cell changes.
#pragma once

#include <QLabel>
#include <QStringList>

class Board;

class WhyPanel : public QLabel {
    Q_OBJECT

public:
    explicit WhyPanel(QWidget* parent);

    // Places the panel at (left, top) of its parent, `width` wide, to be shown: as tall as
    // the longest reasons take, wrapped, in the fonts the text falls back to. Returns its
    // height.
    int place(int left, int top, int width);
    // Shows the reasons for cell (row, col) of `board`, 0-based, while open.
    void showCell(const Board& board, int row, int col);
    // Shows `lines` (the hint's step), while open.
    void showLines(const QStringList& lines);
    // Shows `footer` under the reasons (what the status line cut short), or nothing when empty.
    void setFooter(const QString& footer);
    // The text shown while open, else empty.
    QString shown() const { return isVisible() ? text() : QString(); }

private:
    void showBody(const QString& body);

    QString m_body;    // the reasons shown
    QString m_footer;  // see setFooter
};
