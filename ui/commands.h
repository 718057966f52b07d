// SPDX-License-Identifier: MIT
// The main window's commands: each one QAction, made once (CXolvikDlg::createCommands) and
// shared by every menu that offers it (the window menu, every field's context menu) and by
// the help window's list. A shortcut works anywhere in the window.
#pragma once

#include <array>

class QAction;
class QActionGroup;
class QMenu;

struct Commands {
    QAction* undo = nullptr;  // across the grid
    QAction* redo = nullptr;
    QAction* clear = nullptr;
    QAction* map = nullptr;  // checked while the candidate map is open
    QAction* pastePuzzle = nullptr;
    QAction* copyPuzzle = nullptr;
    QAction* copyGrid = nullptr;
    QAction* copyPencilMarks = nullptr;  // the pencil-mark grid, as text
    QMenu* newPuzzleMenu = nullptr;
    std::array<QAction*, 5> newPuzzle{};  // easy, medium, hard, unfair, extreme
    QAction* stopNewPuzzle = nullptr;     // enabled while one is being made
    QAction* check = nullptr;             // "Stop Checking" while a check runs
    QAction* stopCheck = nullptr;         // Escape while a check runs; in no menu
    QAction* entryMode = nullptr;         // checked: each digit moves on to the next field
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* next = nullptr;
    QAction* previous = nullptr;
    QAction* print = nullptr;       // with a preview
    QAction* exportFile = nullptr;  // PDF, SVG or PNG
    QAction* why = nullptr;         // checked while the why panel is open
    QAction* hint = nullptr;        // shows the next step; again, applies it
    QAction* applyHint = nullptr;   // finds it and applies it at once
    QMenu* hintDetailMenu = nullptr;
    std::array<QAction*, 3> hintDetails{};  // by HintDetail
    QAction* path = nullptr;                // checked while the solution path window is open
    QMenu* levelMenu = nullptr;
    QActionGroup* levelGroup = nullptr;
    std::array<QAction*, 4> levels{};  // by help level
    QAction* about = nullptr;
};
