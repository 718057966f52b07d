// SPDX-License-Identifier: MIT
#include "ui/why_text.h"

#include <QCoreApplication>

#include "board/board.h"
#include "engine/field.h"
#include "solve/geometry.h"

namespace {

QString at(int cell) {
    return cellText(cell);
}

// Group 0..26: rows, columns, boxes.
QString group(int g) {
    switch (g / 9) {
        case 0:
            return QCoreApplication::translate("WhyText", "行 %1").arg(g % 9 + 1);
        case 1:
            return QCoreApplication::translate("WhyText", "列 %1").arg(g % 9 + 1);
        default:
            return QCoreApplication::translate("WhyText", "ブロック %1").arg(g % 9 + 1);
    }
}

// Why `what` (a digit, or a cell) cannot go in `cell`: the removal recorded.
QString removal(const QString& what, int cell, const Removal& r) {
    if (r.kind == Removal::Seen) {
        int row = cell / 9;
        int col = cell % 9;
        QString there = at(r.cell);
        if (r.cell / 9 == row) {
            return QCoreApplication::translate("WhyText", "%1 は不可: 同じ行の %2 にある")
                .arg(what, there);
        }
        if (r.cell % 9 == col) {
            return QCoreApplication::translate("WhyText", "%1 は不可: 同じ列の %2 にある")
                .arg(what, there);
        }
        return QCoreApplication::translate("WhyText", "%1 は不可: 同じブロックの %2 にある")
            .arg(what, there);
    }
    switch (r.failure) {
        case Removal::Empty:
            return QCoreApplication::translate("WhyText", "%1 は不可: 置くと %2 に候補がない")
                .arg(what, at(r.where));
        case Removal::NoPlace:
            return QCoreApplication::translate("WhyText", "%1 は不可: 置くと %2 に %3 の場所がない")
                .arg(what, group(r.where))
                .arg(r.digit + 1);
        case Removal::Repeated:
            return QCoreApplication::translate("WhyText", "%1 は不可: 置くと %2 で %3 が重なる")
                .arg(what, at(r.where))
                .arg(r.digit + 1);
        case Removal::Unknown:
            break;
    }
    return QCoreApplication::translate("WhyText", "%1 は不可: 置くと矛盾する").arg(what);
}

// "同じ行の [R,C]" and its kin: where `seer` stands seen from `cell`, which it shares a group with.
QString seenAt(int cell, int seer) {
    if (seer / 9 == cell / 9) {
        return QCoreApplication::translate("WhyText", "同じ行の %1").arg(at(seer));
    }
    if (seer % 9 == cell % 9) {
        return QCoreApplication::translate("WhyText", "同じ列の %1").arg(at(seer));
    }
    return QCoreApplication::translate("WhyText", "同じブロックの %1").arg(at(seer));
}

bool removedByPlayer(const Board& board, int cell, int digit) {
    return (board.removals()[cell] >> (digit - 1) & 1) != 0;
}

// The last place argument for `digit` placed in `cell` as the only place left in group g:
// why each other cell of the group cannot hold it.
void lastPlaceLines(const Board& board, int cell, int digit, int g, QStringList& lines) {
    for (int other : solve::kGeometry.unitCells[static_cast<size_t>(g)]) {
        if (other == cell) {
            continue;
        }
        const Cel& o = board.cel(other / 9, other % 9);
        const Removal& r = board.reasons().removed[other][digit - 1];
        if (removedByPlayer(board, other, digit)) {
            lines << QCoreApplication::translate("WhyText", "%1 は不可: 候補から外した")
                         .arg(at(other));
        } else if (r.kind == Removal::Seen) {
            lines << QCoreApplication::translate("WhyText", "%1 は不可: %2 に %3 がある")
                         .arg(at(other), seenAt(other, r.cell))
                         .arg(digit);
        } else if (r.kind == Removal::Trial) {
            lines << removal(at(other), other, r);
        } else if (o.stat == STAT_FIX || o.stat == STAT_CALC) {
            lines << QCoreApplication::translate("WhyText", "%1 には %2 が入っている")
                         .arg(at(other))
                         .arg(o.num + 1);
        } else if (o.stat == STAT_ERR) {
            lines << QCoreApplication::translate("WhyText", "%1 は誤り").arg(at(other));
        }
    }
}

// Why the red cell is in error: the text it holds, the digit it repeats and where, or what
// placing its digit meets.
void errorLines(const Board& board, int cell, QStringList& lines) {
    const Cel& c = board.cel(cell / 9, cell % 9);
    QString text = c.edit ? QString::fromUtf8(c.edit->shownText()) : QString();
    if (text.size() != 1 || text[0] < u'1' || text[0] > u'9') {
        lines << QCoreApplication::translate("WhyText",
                                             "%1 は誤り: 「%2」は 1 から 9 の数字ではない")
                     .arg(at(cell), text);
        return;
    }
    int digit = text[0].unicode() - u'0';
    for (int g : solve::kGeometry.cellUnits[static_cast<size_t>(cell)]) {
        for (int other : solve::kGeometry.unitCells[static_cast<size_t>(g)]) {
            const Cel& o = board.cel(other / 9, other % 9);
            if (other != cell && (o.stat == STAT_FIX || o.stat == STAT_CALC) &&
                o.num == digit - 1) {
                lines << QCoreApplication::translate("WhyText", "%1 は誤り: %2 にも %3 がある")
                             .arg(at(cell), seenAt(cell, other))
                             .arg(digit);
                return;
            }
        }
    }
    if (removedByPlayer(board, cell, digit)) {
        lines << QCoreApplication::translate("WhyText", "%1 は誤り: %2 は候補から外した")
                     .arg(at(cell))
                     .arg(digit);
        return;
    }
    lines << QCoreApplication::translate("WhyText", "%1 は誤り: %2 を置くと矛盾する")
                 .arg(at(cell))
                 .arg(digit);
    const Removal& r = board.reasons().removed[cell][digit - 1];
    if (r.kind == Removal::Trial) {
        lines << removal(QString::number(digit), cell, r);
    }
}

}  // namespace

QString cellText(int cell) {
    return QStringLiteral("[%1,%2]").arg(cell / 9 + 1).arg(cell % 9 + 1);
}

QStringList whyLines(const Board& board, int row, int col, const TechniqueNamer& named) {
    const Cel& c = board.cel(row, col);
    int cell = 9 * row + col;
    QStringList lines;
    switch (c.stat) {
        case STAT_FIX:
            lines << QCoreApplication::translate("WhyText", "%1 は入力した数字 %2")
                         .arg(at(cell))
                         .arg(c.num + 1);
            return lines;
        case STAT_ERR:
            errorLines(board, cell, lines);
            return lines;
        case STAT_CALC: {
            unsigned char placed = board.reasons().placed[cell];
            if (placed == Reasons::kSingle) {
                lines << QCoreApplication::translate("WhyText", "%1 = %2: 残った候補が一つ")
                             .arg(at(cell))
                             .arg(c.num + 1);
            } else if (placed < 27) {
                lines << QCoreApplication::translate("WhyText",
                                                     "%1 = %2: %3 で %2 の入る最後のマス")
                             .arg(at(cell))
                             .arg(c.num + 1)
                             .arg(group(placed));
                // A last place: where else in its group the digit cannot go, not what else the
                // cell cannot hold.
                lastPlaceLines(board, cell, c.num + 1, placed, lines);
                return lines;
            } else {
                lines << QCoreApplication::translate("WhyText", "%1 = %2: 計算")
                             .arg(at(cell))
                             .arg(c.num + 1);
            }
            break;
        }
        default: {
            QString candidates;
            for (int d = 0; d < 9; ++d) {
                if (c.flg[d]) {
                    candidates += QChar(u'1' + d);
                }
            }
            lines << QCoreApplication::translate("WhyText", "%1 の候補: %2")
                         .arg(at(cell), candidates);
            break;
        }
    }
    for (int d = 0; d < 9; ++d) {
        const Removal& r = board.reasons().removed[cell][d];
        if (c.flg[d]) {
            continue;
        }
        // The player's own removal is the reason given, as in the replay driver's lines.
        if (removedByPlayer(board, cell, d + 1)) {
            lines << QCoreApplication::translate("WhyText", "%1 は不可: 候補から外した").arg(d + 1);
        } else if (r.kind == Removal::Trial && named && c.stat != STAT_CALC) {
            // The look-ahead's trial is no technique a player names: the first one that
            // removes the candidate too is told instead, where there is one.
            QString technique = named(cell, d + 1);
            lines << (technique.isEmpty()
                          ? removal(QString::number(d + 1), cell, r)
                          : QCoreApplication::translate("WhyText", "%1 は不可: 先読みで消えた — %2")
                                .arg(d + 1)
                                .arg(technique));
        } else if (r.kind != Removal::None) {
            lines << removal(QString::number(d + 1), cell, r);
        }
    }
    return lines;
}

QString whyText(const Board& board, int row, int col) {
    return whyLines(board, row, col).join(QLatin1Char('\n'));
}

QString whySample() {
    QStringList lines;
    lines << QCoreApplication::translate("WhyText", "%1 = %2: %3 で %2 の入る最後のマス")
                 .arg(at(80))
                 .arg(9)
                 .arg(group(26));
    Removal noPlace{Removal::Trial, 0, Removal::NoPlace, 26, 8};
    for (int d = 1; d <= 8; ++d) {
        // Subjects as wide as a cell's, as the last place lines have.
        lines << removal(at(80 - d), 80, noPlace);
    }
    return lines.join(QLatin1Char('\n'));
}
