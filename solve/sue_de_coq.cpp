// SPDX-License-Identifier: MIT
// Sue de Coq: two or three open cells C where a box meets a line, whose candidates V are at
// least two more than the cells; cells R of the rest of the line and S of the rest of the box
// (each sharing a digit with V) whose candidates VR and VS have no digit in common, and all
// of whose cells together hold exactly as many digits (V, VR and VS) as there are cells. Then
// every one of those digits stands once among them: a digit of VR in C or R, so in the line;
// one of VS in C or S, so in the box; one of V alone in C, so in both. The line's other cells
// lose V and VR but VS; the box's, V and VS but VR.
#include <algorithm>

#include "solve/finders.h"

namespace solve {

namespace {

// The subsets of `cells` (at most 6) whose cells each share a digit with `v`, with their
// digits: only those that need digits of the other side's (at least one more digit than
// cells besides C's): bit i of a mask for cells[i].
struct Side {
    unsigned mask;
    std::uint16_t digits;
    int size;
};

std::vector<Side> sides(const Grid& grid, const std::vector<int>& cells, std::uint16_t v,
                        int intersection) {
    std::vector<Side> out;
    int n = static_cast<int>(cells.size());
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        std::uint16_t digits = 0;
        bool shares = true;
        for (unsigned m = mask; m; m &= m - 1) {
            std::uint16_t c = grid.candidates(cells[static_cast<size_t>(std::countr_zero(m))]);
            shares &= (c & v) != 0;
            digits |= c;
        }
        int size = std::popcount(mask);
        if (shares && digitCount(v | digits) - intersection - size >= 1) {
            out.push_back({mask, digits, size});
        }
    }
    return out;
}

CellSet cellsOfMask(const std::vector<int>& cells, unsigned mask) {
    CellSet s;
    for (unsigned m = mask; m; m &= m - 1) {
        s.add(cells[static_cast<size_t>(std::countr_zero(m))]);
    }
    return s;
}

}  // namespace

// Boxes in order; in each, its rows then its columns; the intersection's subsets of two
// cells, then three; the line's subsets, then the box's, each in binary counting order.
void findSueDeCoq(const Grid& grid, StepSink& sink) {
    const Technique& t = sink.technique();
    for (int box = kBoxes; box < kBoxes + 9; ++box) {
        int first = kGeometry.unitCells[box][0];
        for (int line : {rowOf(first), rowOf(first) + 1, rowOf(first) + 2, kColumns + colOf(first),
                         kColumns + colOf(first) + 1, kColumns + colOf(first) + 2}) {
            CellSet inter = cellsOf(box) & cellsOf(line) & grid.open();
            if (inter.count() < 2) {
                continue;
            }
            std::vector<int> interCells;
            for (int c : inter) {
                interCells.push_back(c);
            }
            std::vector<int> lineRest;
            std::vector<int> boxRest;
            for (int c : (cellsOf(line) & grid.open()) - cellsOf(box)) {
                lineRest.push_back(c);
            }
            for (int c : (cellsOf(box) & grid.open()) - cellsOf(line)) {
                boxRest.push_back(c);
            }
            int n = static_cast<int>(interCells.size());
            std::vector<unsigned> choices;
            for (unsigned mask = 1; mask < (1u << n); ++mask) {
                if (std::popcount(mask) >= 2) {
                    choices.push_back(mask);
                }
            }
            std::stable_sort(choices.begin(), choices.end(), [](unsigned a, unsigned b) {
                return std::popcount(a) < std::popcount(b);
            });
            for (unsigned cm : choices) {
                CellSet c = cellsOfMask(interCells, cm);
                std::uint16_t v = 0;
                for (int cell : c) {
                    v |= grid.candidates(cell);
                }
                int size = c.count();
                if (digitCount(v) < size + 2) {
                    continue;
                }
                std::vector<Side> rs = sides(grid, lineRest, v, size);
                std::vector<Side> ss = sides(grid, boxRest, v, size);
                for (const Side& r : rs) {
                    for (const Side& s : ss) {
                        if ((r.digits & s.digits) ||
                            digitCount(v | r.digits | s.digits) != size + r.size + s.size) {
                            continue;
                        }
                        CellSet rc = cellsOfMask(lineRest, r.mask);
                        CellSet sc = cellsOfMask(boxRest, s.mask);
                        Step step;
                        std::uint16_t lineGone = (v | r.digits) & ~s.digits;
                        std::uint16_t boxGone = (v | s.digits) & ~r.digits;
                        auto take = [&](const CellSet& cells, std::uint16_t digits) {
                            for (int cell : cells) {
                                for (unsigned m = grid.candidates(cell) & digits; m; m &= m - 1) {
                                    step.eliminations.push_back(
                                        {static_cast<std::uint8_t>(cell),
                                         static_cast<std::uint8_t>(firstDigit(m))});
                                }
                            }
                        };
                        take(((cellsOf(line) & grid.open()) - c) - rc, lineGone);
                        take(((cellsOf(box) & grid.open()) - c) - sc, boxGone);
                        if (step.eliminations.empty()) {
                            continue;
                        }
                        step.digits = v | r.digits | s.digits;
                        step.units.push_back({static_cast<std::uint8_t>(line), Role::Line});
                        step.units.push_back({static_cast<std::uint8_t>(box), Role::Box});
                        for (int cell : c) {
                            step.cells.push_back({static_cast<std::uint8_t>(cell),
                                                  grid.candidates(cell), Role::Pattern});
                        }
                        for (int cell : rc | sc) {
                            step.cells.push_back({static_cast<std::uint8_t>(cell),
                                                  grid.candidates(cell), Role::Subset});
                        }
                        std::string names = cellNames(c) + " (" + digitNames(v) + ")";
                        std::string rn = cellNames(rc) + " (" + digitNames(r.digits) + ")";
                        std::string sn = cellNames(sc) + " (" + digitNames(s.digits) + ")";
                        sink.add(std::move(step),
                                 std::string(t.japanese) + " (" + unitJapanese(line) + " と " +
                                     unitJapanese(box) + " の " + names + "、" +
                                     unitJapanese(line) + " の " + rn + "、" + unitJapanese(box) +
                                     " の " + sn + ")",
                                 std::string(t.english) + " " + names + " in " + unitEnglish(line) +
                                     " and " + unitEnglish(box) + ", with " + rn + " in the " +
                                     (line < kColumns ? "row" : "column") + " and " + sn +
                                     " in the box");
                        if (sink.done()) {
                            return;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace solve
