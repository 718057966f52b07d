// SPDX-License-Identifier: MIT
#include "ui/board_painter.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/contrast.h"

namespace {

using platform::contrast;

// `text` where it reads on `fill` (4.5:1), else `text` moved towards black or white, whichever
// contrasts more with the fill, just as far as it takes: a blue stays as blue as it can.
QColor readable(const QColor& text, const QColor& fill) {
    if (contrast(text, fill) >= 4.5) {
        return text;
    }
    QColor end = contrast(fill, Qt::black) >= contrast(fill, Qt::white) ? QColor(Qt::black)
                                                                        : QColor(Qt::white);
    for (int step = 1; step <= 10; ++step) {
        double t = step / 10.0;
        QColor mixed = QColor::fromRgbF(text.redF() + (end.redF() - text.redF()) * t,
                                        text.greenF() + (end.greenF() - text.greenF()) * t,
                                        text.blueF() + (end.blueF() - text.blueF()) * t);
        if (contrast(mixed, fill) >= 4.5) {
            return mixed;
        }
    }
    return end;
}

}  // namespace

BoardStyle screenStyle(const QPalette& palette, const QFont& font) {
    BoardStyle s;
    s.base = palette.color(QPalette::Base);
    QColor text = palette.color(QPalette::Text);
    s.error = QColor(255, 100, 100);
    bool dark = s.base.lightnessF() < 0.5;
    s.dark = dark;
    s.highlight = dark ? QColor(96, 80, 0) : QColor(255, 232, 130);
    s.given = s.own = s.candidate = text;
    s.calculated = dark ? QColor(130, 160, 255) : QColor(0, 0, 220);
    s.removed = dark ? QColor(255, 120, 120) : QColor(200, 0, 0);
    s.mark = palette.color(QPalette::Highlight);
    s.thin = palette.color(QPalette::Mid);
    s.thick = text;
    // The puzzle's givens apart from the player's own digits.
    s.boldGivens = true;
    s.font = font;
    return s;
}

BoardStyle printStyle(const QFont& font, double side, double unitsPerPoint) {
    BoardStyle s;
    s.base = s.highlight = Qt::white;
    s.error = QColor(0xd8, 0xd8, 0xd8);
    s.given = s.own = s.thick = Qt::black;
    // Greys that stay solid on a laser printer's halftone and read at 7:1 and more on white.
    s.calculated = QColor(0x55, 0x55, 0x55);
    s.candidate = QColor(0x40, 0x40, 0x40);
    s.thin = QColor(0x70, 0x70, 0x70);
    s.mark = Qt::black;
    // About 0.5 and 1.9 points at a 2 cm cell; a hairline is the least a printer draws well.
    s.thinWidth = std::max(side / 110, 0.3 * unitsPerPoint);
    s.thickWidth = std::max(side / 30, 0.9 * unitsPerPoint);
    s.boldGivens = true;
    s.font = font;
    return s;
}

QRectF BoardPainter::cellRect(const QRectF& grid, int row, int col) {
    double side = grid.width() / 9;
    return QRectF(grid.left() + col * side, grid.top() + row * side, side, side);
}

void BoardPainter::prepare(double side, const QFont& font) {
    if (side == m_side && font == m_face) {
        return;
    }
    m_side = side;
    m_face = font;
    m_big.font = font;
    m_big.font.setPixelSize(std::max(6, static_cast<int>(side * 0.68)));
    m_small.font = font;
    m_small.font.setPixelSize(candidatePixels(side));
    m_bigBold.font = m_big.font;
    m_bigBold.font.setBold(true);
    m_smallBold.font = m_small.font;
    m_smallBold.font.setBold(true);
    for (Digits* d : {&m_big, &m_bigBold, &m_small, &m_smallBold}) {
        d->laidOut = false;
    }
}

void BoardPainter::drawDigit(QPainter& p, Digits& digits, int digit, const QRectF& place) {
    if (m_current != &digits.font) {
        p.setFont(digits.font);
        m_current = &digits.font;
    }
    if (!m_raster) {
        // As the laid-out text is placed: its line box centred.
        QString text = QString::number(digit);
        QFontMetricsF fm(digits.font, p.device());
        QPointF topLeft = place.center() - QPointF(fm.horizontalAdvance(text) / 2, fm.height() / 2);
        p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), text);
        return;
    }
    if (!digits.laidOut) {
        for (int d = 1; d <= 9; ++d) {
            QStaticText& text = digits.text[static_cast<size_t>(d)];
            text = QStaticText(QString::number(d));
            text.setTextFormat(Qt::PlainText);
            text.setPerformanceHint(QStaticText::AggressiveCaching);
            text.prepare(QTransform(), digits.font);
        }
        digits.laidOut = true;
    }
    const QStaticText& text = digits.text[static_cast<size_t>(digit)];
    QSizeF size = text.size();
    p.drawStaticText(place.center() - QPointF(size.width() / 2, size.height() / 2), text);
}

void BoardPainter::drawText(QPainter& p, const QString& text, const QRectF& place) {
    p.setFont(m_big.font);
    m_current = &m_big.font;
    p.drawText(place, Qt::AlignCenter, text);
}

void BoardPainter::paint(QPainter& p, const QRectF& grid, const BoardPicture& picture,
                         const BoardStyle& style, const QRegion& region) {
    double side = grid.width() / 9;
    prepare(side, style.font);
    QPaintEngine* engine = p.paintEngine();
    m_raster = engine && engine->type() == QPaintEngine::Raster;
    m_current = nullptr;
    p.setRenderHint(QPainter::TextAntialiasing);
    bool stepShown = picture.step.drawn();

    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            QRectF r = cellRect(grid, row, col);
            if (!region.isEmpty() && !region.intersects(r.toRect())) {
                continue;
            }
            auto k = static_cast<size_t>(9 * row + col);
            const PictureCell& cell = picture.cells[k];
            bool lit = picture.highlight && cell.holds(picture.highlight);
            // A step's tint over the highlight: the hint asked for last.
            const std::optional<solve::Role>& tint = picture.step.fill[k];
            QColor fill = cell.kind == PictureCell::Error ? style.error
                          : stepShown && tint             ? roleColours(*tint, style.dark).fill
                          : lit                           ? style.highlight
                                                          : style.base;
            p.fillRect(r, fill);
            switch (cell.kind) {
                case PictureCell::Given:
                    p.setPen(readable(style.given, fill));
                    drawDigit(p, style.boldGivens ? m_bigBold : m_big, cell.digit, r);
                    break;
                case PictureCell::Own:
                case PictureCell::Calculated:
                    p.setPen(readable(cell.kind == PictureCell::Own ? style.own : style.calculated,
                                      fill));
                    drawDigit(p, m_big, cell.digit, r);
                    break;
                case PictureCell::Error:
                    p.setPen(readable(style.given, fill));
                    drawText(p, cell.text, r);
                    break;
                case PictureCell::Open: {
                    double third = side / 3;
                    QColor ink = readable(style.candidate, fill);
                    QColor removedInk =
                        style.removed.isValid() ? readable(style.removed, fill) : QColor();
                    std::uint16_t struck = stepShown ? picture.step.struck[k] : 0;
                    p.setPen(ink);
                    for (int d = 1; d <= 9; ++d) {
                        bool shown = cell.candidates >> (d - 1) & 1u;
                        bool removed = removedInk.isValid() && (cell.removed >> (d - 1) & 1u);
                        // What the step eliminates, though the player removed it already.
                        bool eliminated = struck >> (d - 1) & 1u;
                        if (!shown && !removed && !eliminated) {
                            continue;
                        }
                        QRectF place(r.left() + (d - 1) % 3 * third, r.top() + (d - 1) / 3 * third,
                                     third, third);
                        const std::optional<solve::Role>& role =
                            picture.step.ink[k][static_cast<size_t>(d - 1)];
                        bool coloured = stepShown && shown && role;
                        bool own = removed || eliminated || coloured;
                        if (eliminated) {
                            // On a red tint of its own: told from the player's earlier marks,
                            // struck through in red too.
                            QColor tint = roleColours(solve::Role::Contradiction, style.dark).fill;
                            p.fillRect(place.adjusted(1, 1, -1, -1), tint);
                            p.setPen(readable(eliminatedInk(style.dark), tint));
                        } else if (removed) {
                            p.setPen(removedInk);
                        } else if (coloured) {
                            p.setPen(readable(roleColours(*role, style.dark).ink, fill));
                        }
                        drawDigit(p, d == picture.highlight || coloured ? m_smallBold : m_small, d,
                                  place);
                        if (removed || eliminated) {
                            // Struck through: told from a candidate without its colour too.
                            double y = place.center().y();
                            p.drawLine(QPointF(place.left() + third / 5, y),
                                       QPointF(place.right() - third / 5, y));
                        }
                        if (own) {
                            p.setPen(ink);
                        }
                    }
                    break;
                }
            }
            if (stepShown && picture.step.placed[k]) {
                // The placed digit's cell framed where the current cell's is (drawn over it).
                QPen pen(roleColours(solve::Role::Placed, style.dark).ink,
                         std::max(2.0, side / 14));
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                double inset = pen.widthF() / 2 + 1;
                p.drawRect(r.adjusted(inset, inset, -inset, -inset));
            }
            if (9 * row + col == picture.current) {
                QPen pen(style.mark, std::max(2.0, side / 14));
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                double inset = pen.widthF() / 2 + 1;
                p.drawRect(r.adjusted(inset, inset, -inset, -inset));
            }
        }
    }

    // The lines: thin between cells, thick around the boxes and the grid; with a region, only
    // their pieces within it, since a key repaints a few cells.
    QRectF all = grid;
    double reach = std::max(2.0, style.thickWidth);
    QRectF bounds = all.adjusted(-reach, -reach, reach, reach);
    QRectF area = region.isEmpty() ? bounds
                                   : QRectF(region.boundingRect())
                                         .adjusted(-2, -2, 2, 2)
                                         .intersected(all.adjusted(-2, -2, 2, 2));
    for (int i = 0; i <= 9; ++i) {
        bool thick = i % 3 == 0;
        QPen pen(thick ? style.thick : style.thin, thick ? style.thickWidth : style.thinWidth);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        double x = all.left() + i * side;
        double y = all.top() + i * side;
        double top = std::max(all.top(), area.top());
        double bottom = std::min(all.bottom(), area.bottom());
        double left = std::max(all.left(), area.left());
        double right = std::min(all.right(), area.right());
        if (x >= area.left() && x <= area.right() && top <= bottom) {
            p.drawLine(QPointF(x, top), QPointF(x, bottom));
        }
        if (y >= area.top() && y <= area.bottom() && left <= right) {
            p.drawLine(QPointF(left, y), QPointF(right, y));
        }
    }
    if (stepShown) {
        drawStepLines(p, grid, picture.step, style);
    }
}

void BoardPainter::drawStepLines(QPainter& p, const QRectF& grid, const StepPicture& step,
                                 const BoardStyle& style) {
    double side = grid.width() / 9;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The units lightly, just inside the thick lines, so that a cell's tint still shows.
    for (const solve::UnitRole& u : step.units) {
        int first = 0;
        int last = 0;
        if (u.unit < 9) {
            first = 9 * u.unit;
            last = first + 8;
        } else if (u.unit < 18) {
            first = u.unit - 9;
            last = 72 + first;
        } else {
            int box = u.unit - 18;
            first = 27 * (box / 3) + 3 * (box % 3);
            last = first + 20;
        }
        QRectF r = cellRect(grid, first / 9, first % 9).united(cellRect(grid, last / 9, last % 9));
        QColor c = roleColours(u.role, style.dark).ink;
        c.setAlpha(150);
        QPen pen(c, std::max(1.5, side / 22));
        p.setPen(pen);
        double inset = style.thickWidth / 2 + pen.widthF() / 2 + 1;
        p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), side / 8, side / 8);
    }
    // A chain's links from the middle of one node's candidates to the next one's, short of
    // both and bowed a little so that they cross no digit of their row: strong links solid,
    // weak ones dashed.
    double third = side / 3;
    auto middle = [&](const std::vector<solve::Candidate>& node) {
        QPointF sum;
        for (const solve::Candidate& c : node) {
            QRectF r = cellRect(grid, c.cell / 9, c.cell % 9);
            sum += QPointF(r.left() + ((c.digit - 1) % 3 + 0.5) * third,
                           r.top() + ((c.digit - 1) / 3 + 0.5) * third);
        }
        return node.empty() ? sum : sum / static_cast<double>(node.size());
    };
    for (const StepPicture::LinkLine& link : step.links) {
        QPointF a = middle(link.from);
        QPointF b = middle(link.to);
        QLineF line(a, b);
        double gap = third * 0.45;
        if (line.length() <= 2 * gap) {
            continue;
        }
        QPointF unit = (b - a) / line.length();
        QPointF across(-unit.y(), unit.x());
        QPointF bow = (a + b) / 2 + across * std::min(line.length() * 0.15, side * 0.5);
        QPen pen(linkColour(style.dark), std::max(1.5, side / 24),
                 link.kind == solve::Link::Weak ? Qt::DashLine : Qt::SolidLine);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // Leaving each end towards the bow.
        QPointF from = a + (bow - a) / QLineF(a, bow).length() * gap;
        QPointF to = b + (bow - b) / QLineF(b, bow).length() * gap;
        QPainterPath path(from);
        path.quadTo(bow, to);
        p.drawPath(path);
    }
    p.restore();
}
