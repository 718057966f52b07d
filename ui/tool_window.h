// SPDX-License-Identifier: MIT
// What the main window's tool windows (the candidate map, the solution path) share: their
// place beside the main window the first time, within a screen always, and the keyboard given
// where the window system lets a program ask for it.
#pragma once

class QWidget;

// Gives `window` the keyboard, where the window system lets a program ask for it (a Wayland
// compositor decides alone).
void activate(QWidget* window);
// Hides `window`; the keyboard goes back to `owner` if either had it.
void hideKeepingTheKeyboard(QWidget* window, QWidget* owner);
// Beside `owner`, to its right, or to its left where the right has no room for it.
void placeBeside(QWidget* window, QWidget* owner);
// Brings `window` within the available area of the screen it stands on most (else its
// owner's), as large as it was where that fits; `square` keeps it square when cut down.
void keepOnScreen(QWidget* window, QWidget* owner, bool square);
