// SPDX-License-Identifier: MIT
// The one routine that draws a board (board_picture.h), for the candidate map on the screen and
// for the print and the pictures alike: each cell's fill, its digit large or its candidates
// small in fixed places (1 top left ... 9 bottom right), the current cell's frame, then thin
// lines between the cells and thick ones around the boxes and the grid, and over them a step's
// units and links when the picture holds a step. A style says in what colours, weights and
// line widths: the screen's from the palette, the print's black and grey on white whatever the
// palette.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QRegion>
#include <QStaticText>
#include <algorithm>
#include <array>

#include "ui/board_picture.h"

class QPainter;

struct BoardStyle {
    QColor base;           // the fill of every cell but those below
    QColor error;          // the fill of a cell in error
    QColor highlight;      // the fill of a cell holding the highlighted digit
    QColor given;          // the digits: givens, the player's own, calculated ones; an error's text
    QColor own;            // (each moved towards black or white where it reads poorly on its
    QColor calculated;     // fill, 4.5:1)
    QColor candidate;      // the candidates
    QColor removed;        // the candidates the player removed, struck through; not drawn
                           // when invalid
    QColor mark;           // the frame of the current cell
    QColor thin;           // the lines between cells
    QColor thick;          // the lines around the boxes and the grid
    double thinWidth = 1;  // in the painter's units
    double thickWidth = 2.5;
    bool boldGivens = false;  // givens in bold, the other digits in the normal weight
    bool dark = false;        // a step's colours from the dark palette (step_picture.h)
    QFont font;               // the face of the digits; the painter sizes it to the cells
};

// The candidate map's style: the palette's base, text, highlight and mid colours, calculated
// digits in blue, errors on red, the candidates the player removed in red; lines 1 and 2.5
// pixels wide; givens in bold.
BoardStyle screenStyle(const QPalette& palette, const QFont& font);
// The print's: black and grey on white, givens bold, lines in proportion to the cell size
// `side`, never thinner than 0.3 points (`unitsPerPoint` of the painter's units).
BoardStyle printStyle(const QFont& font, double side, double unitsPerPoint);

class BoardPainter {
public:
    // Draws `picture` in the square `grid` (nine cells a side) in `style`. With a `region`
    // (a widget's repaint), only the cells meeting it and the pieces of the lines within its
    // bounds; with none, the whole board. On a raster device the digits are laid out once for
    // a cell size and font and only placed afterwards; on any other (PDF, SVG, a printer) they
    // are drawn as text.
    void paint(QPainter& p, const QRectF& grid, const BoardPicture& picture,
               const BoardStyle& style, const QRegion& region = {});

    // Cell (row, col), 0-based, of the square `grid`.
    static QRectF cellRect(const QRectF& grid, int row, int col);
    // The pixel size of the candidates in cells of `side`.
    static int candidatePixels(double side) { return std::max(4, static_cast<int>(side * 0.27)); }

private:
    // The digits 1..9 (index 0 unused) in one size and weight, and their font.
    struct Digits {
        std::array<QStaticText, 10> text;
        QFont font;
        bool laidOut = false;
    };
    // Sizes the fonts for cells of `side` in `font`; the digits are laid out again when they
    // are next placed.
    void prepare(double side, const QFont& font);
    // A digit of `digits` centred in `place`.
    void drawDigit(QPainter& p, Digits& digits, int digit, const QRectF& place);
    // The error's text, large, centred in `place`.
    void drawText(QPainter& p, const QString& text, const QRectF& place);
    // A step's units outlined and its chain's links, over the lines.
    static void drawStepLines(QPainter& p, const QRectF& grid, const StepPicture& step,
                              const BoardStyle& style);

    Digits m_big, m_bigBold, m_small, m_smallBold;
    double m_side = -1;  // the cell size and face they were sized for
    QFont m_face;
    bool m_raster = true;              // the device of the paint under way is a raster one
    const QFont* m_current = nullptr;  // the painter's font during a paint, when set here
};
