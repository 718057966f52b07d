// The window tests find the 81 fields by where they stand: the k-th from the top and from
// the left is the cell of that row and column. This knows nothing of control numbers, so a
// test checks what a user sees.
#pragma once

#include <QLineEdit>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <utility>

// Fills fields[row][col] (0-based) from the window's line edits; false unless there are 81.
inline bool fieldsByPlace(QWidget* window, QLineEdit* (&fields)[9][9]) {
    QList<QLineEdit*> all = window->findChildren<QLineEdit*>();
    if (all.size() != 81) {
        return false;
    }
    std::sort(all.begin(), all.end(), [](QLineEdit* a, QLineEdit* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (int i = 0; i < 81; ++i) {
        fields[i / 9][i % 9] = all[i];
    }
    return true;
}
