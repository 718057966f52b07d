// SPDX-License-Identifier: MIT
// Why a cell holds what it holds, in the user's words, from the reasons its board recorded:
// the same facts as the replay driver's `why` lines, Japanese with their translations.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Board;

// "[R,C]" for cell 0..80, 1-based, as the caption names a cell.
QString cellText(int cell);

// The first named technique that removes candidate `digit` (1..9) of `cell` (0..80) on the
// player's position, with its sentence; empty when none does.
using TechniqueNamer = std::function<QString(int cell, int digit)>;

// A first line on cell (row, col), 0-based: typed, in error, calculated and by which rule, or
// its candidates; then, for a calculated or open cell, a line for each digit it cannot hold
// (ascending) saying what removed it. With `named`, a candidate of an open cell that the
// look-ahead removed is said to be so, with the technique `named` gives, where it gives one.
QStringList whyLines(const Board& board, int row, int col, const TechniqueNamer& named = {});
// The same lines joined by newlines.
QString whyText(const Board& board, int row, int col);
// A text as tall as the tallest the lines above make: a calculated cell's longest first line
// and eight digits it cannot hold, each of the longest kind, for sizing what shows them.
QString whySample();
