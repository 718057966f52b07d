// SPDX-License-Identifier: MIT
// Puzzles on paper and in pictures: one puzzle a page, or 2, 4 or 6 of a collection with their
// numbers and the collection's name at the top, each grid as large as its share of the page
// allows, drawn by the board's one painter (board_painter.h) in the print's black and grey on
// white. A page is any rectangle of any paint device: a printer's or a PDF's page, an SVG or
// an image.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include "ui/board_picture.h"

class QPainter;

struct SheetItem {
    BoardPicture picture;
    int number = 0;  // its place in the collection, printed above it; 0 for none
};

struct Sheet {
    std::vector<SheetItem> items;
    int perPage = 1;  // 1, 2, 4 or 6
    QString title;    // the collection's name, at the top of every page; empty for none

    // How many pages the items take; at least one (an empty page for no items).
    int pageCount() const;
};

// The face of the print: DejaVu Sans, and the Japanese Gothic faces for Japanese text.
QFont sheetFont();

// Draws page `page` (0-based) of `sheet` in `page` of `p`'s device, on white: the title and
// "page/pages" along the top when there is a title, then the items in one column (1 or 2 a
// page) or two (4 or 6), in reading order. `unitsPerPoint` is the device's units in a point
// (1/72 inch), for the line widths.
void drawSheetPage(QPainter& p, const QRectF& area, const Sheet& sheet, int page,
                   double unitsPerPoint);
