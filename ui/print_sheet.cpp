// SPDX-License-Identifier: MIT
#include "ui/print_sheet.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "ui/board_painter.h"

namespace {

// The slots of a page: columns and rows.
struct Slots {
    int columns;
    int rows;
};

Slots slotsFor(int perPage) {
    switch (perPage) {
        case 2:
            return {1, 2};
        case 4:
            return {2, 2};
        case 6:
            return {2, 3};
        default:
            return {1, 1};
    }
}

}  // namespace

int Sheet::pageCount() const {
    int per = std::max(1, perPage);
    return std::max<int>(1, (static_cast<int>(items.size()) + per - 1) / per);
}

QFont sheetFont() {
    // Digits and Latin letters from DejaVu Sans, whose bold is a face of its own (a PDF draws
    // no made-up bold), Japanese from the Gothic faces.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    return font;
}

void drawSheetPage(QPainter& p, const QRectF& area, const Sheet& sheet, int page,
                   double unitsPerPoint) {
    p.save();
    p.fillRect(area, Qt::white);
    QFont font = sheetFont();
    QRectF body = area;
    if (!sheet.title.isEmpty()) {
        // The title left, the page's place right, in 11-point type.
        QFont titleFont = font;
        titleFont.setPixelSize(std::max(1, static_cast<int>(11 * unitsPerPoint)));
        p.setFont(titleFont);
        p.setPen(Qt::black);
        double height = 18 * unitsPerPoint;
        QRectF line(area.left(), area.top(), area.width(), height);
        QString place = QStringLiteral("%1/%2").arg(page + 1).arg(sheet.pageCount());
        p.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                   p.fontMetrics().elidedText(sheet.title, Qt::ElideMiddle,
                                              static_cast<int>(area.width() * 0.8)));
        p.drawText(line, Qt::AlignRight | Qt::AlignTop, place);
        body.setTop(area.top() + height + 6 * unitsPerPoint);
    }

    Slots s = slotsFor(sheet.perPage);
    int per = s.columns * s.rows;
    double gap = s.columns * s.rows > 1 ? 14 * unitsPerPoint : 0;
    double slotWidth = (body.width() - gap * (s.columns - 1)) / s.columns;
    double slotHeight = (body.height() - gap * (s.rows - 1)) / s.rows;
    bool numbered = std::any_of(sheet.items.begin(), sheet.items.end(),
                                [](const SheetItem& item) { return item.number > 0; });
    double label = numbered ? 16 * unitsPerPoint : 0;
    // Room for the thick outer lines, which are centred on the grid's edge.
    double side = std::min(slotWidth, slotHeight - label) * 0.98;
    BoardPainter painter;
    for (int i = 0; i < per; ++i) {
        size_t k = static_cast<size_t>(page * per + i);
        if (side <= 0 || k >= sheet.items.size()) {
            break;
        }
        const SheetItem& item = sheet.items[k];
        QRectF slot(body.left() + (i % s.columns) * (slotWidth + gap),
                    body.top() + (i / s.columns) * (slotHeight + gap), slotWidth, slotHeight);
        // Centred in its slot, the number above it.
        QRectF grid(slot.left() + (slot.width() - side) / 2,
                    slot.top() + label + (slot.height() - label - side) / 2, side, side);
        if (item.number > 0) {
            QFont labelFont = font;
            labelFont.setPixelSize(std::max(1, static_cast<int>(10 * unitsPerPoint)));
            labelFont.setBold(true);
            p.setFont(labelFont);
            p.setPen(Qt::black);
            p.drawText(QRectF(grid.left(), grid.top() - label, side, label),
                       Qt::AlignLeft | Qt::AlignTop,
                       QCoreApplication::translate("Sheet", "問題 %1").arg(item.number));
        }
        painter.paint(p, grid, item.picture, printStyle(font, side / 9, unitsPerPoint));
    }
    p.restore();
}
