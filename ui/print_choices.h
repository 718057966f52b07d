// SPDX-License-Identifier: MIT
// What to print or export, asked before the print preview or the file dialog: the puzzle, the
// grid as it stands, the grid with its candidates or the solution; and, when a collection is
// open, this puzzle alone or the whole collection 1, 2, 4 or 6 a page.
#pragma once

#include <QDialog>

#include "ui/board_picture.h"

class QComboBox;

struct PrintChoice {
    PrintContent content = PrintContent::Puzzle;
    int perPage = 1;          // 1, 2, 4 or 6
    bool collection = false;  // every puzzle of the collection, as unplayed; else the grid
};

class PrintChoices : public QDialog {
    Q_OBJECT

public:
    // `collectionSize`: the puzzles of the collection open, 0 for none (the second choice is
    // then off).
    PrintChoices(const QString& title, int collectionSize, QWidget* parent = nullptr);

    PrintChoice choice() const;

private:
    QComboBox* m_content;
    QComboBox* m_amount;
};
