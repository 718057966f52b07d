// SPDX-License-Identifier: MIT
#include "solve/als.h"

#include <algorithm>

namespace solve {

std::vector<AlmostLockedSet> almostLockedSets(const Grid& grid, int maxCells) {
    std::vector<AlmostLockedSet> sets;
    sets.reserve(512);
    for (int u = 0; u < 27; ++u) {
        int cells[9];
        int k = 0;
        for (int c : cellsOf(u) & grid.open()) {
            cells[k++] = c;
        }
        std::array<std::uint16_t, 512> digits{};
        for (unsigned mask = 1; mask < (1u << k); ++mask) {
            int low = std::countr_zero(mask);
            digits[mask] = digits[mask & (mask - 1)] | grid.candidates(cells[low]);
            int n = std::popcount(mask);
            if (n > maxCells || digitCount(digits[mask]) != n + 1 || (n == 1 && u >= kColumns)) {
                continue;
            }
            AlmostLockedSet als;
            for (unsigned m = mask; m; m &= m - 1) {
                als.cells.add(cells[std::countr_zero(m)]);
            }
            if (u >= kBoxes && n > 1) {
                int first = als.cells.first();
                if (cellsOf(rowOf(first)).contains(als.cells) ||
                    cellsOf(kColumns + colOf(first)).contains(als.cells)) {
                    continue;
                }
            }
            als.digits = digits[mask];
            als.unit = static_cast<std::uint8_t>(u);
            for (unsigned m = als.digits; m; m &= m - 1) {
                int d = firstDigit(m);
                als.with[d] = als.cells & grid.cellsWith(d);
                als.seenBy[d] = commonPeers(als.with[d]) - als.cells;
            }
            sets.push_back(als);
        }
    }
    return sets;
}

AlsLinks::AlsLinks(const Grid& grid) : sets(almostLockedSets(grid)), links(sets.size()) {
    // A set linked to A by x has all its x in the cells that see every x of A, the first of
    // them too.
    start.assign(811, 0);
    for (const AlmostLockedSet& a : sets) {
        for (unsigned m = a.digits; m; m &= m - 1) {
            int d = firstDigit(m);
            ++start[static_cast<size_t>(81 * (d - 1) + a.with[d].first() + 1)];
        }
    }
    for (size_t k = 1; k < start.size(); ++k) {
        start[k] += start[k - 1];
    }
    byFirst.assign(static_cast<size_t>(start.back()), 0);
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (size_t i = 0; i < sets.size(); ++i) {
        for (unsigned m = sets[i].digits; m; m &= m - 1) {
            int d = firstDigit(m);
            byFirst[static_cast<size_t>(
                fill[static_cast<size_t>(81 * (d - 1) + sets[i].with[d].first())]++)] =
                static_cast<int>(i);
        }
    }
    std::vector<std::uint16_t> rc(sets.size());
    std::vector<int> touched;
    for (size_t i = 0; i < sets.size(); ++i) {
        const AlmostLockedSet& a = sets[i];
        touched.clear();
        for (unsigned m = a.digits; m; m &= m - 1) {
            int d = firstDigit(m);
            for (int c : a.seenBy[d] & grid.cellsWith(d)) {
                int k = 81 * (d - 1) + c;
                for (int at = start[static_cast<size_t>(k)]; at < start[static_cast<size_t>(k) + 1];
                     ++at) {
                    int j = byFirst[static_cast<size_t>(at)];
                    const AlmostLockedSet& b = sets[static_cast<size_t>(j)];
                    if (a.seenBy[d].contains(b.with[d]) && !a.cells.intersects(b.cells)) {
                        if (!rc[static_cast<size_t>(j)]) {
                            touched.push_back(j);
                        }
                        rc[static_cast<size_t>(j)] |= bitOf(d);
                    }
                }
            }
        }
        std::sort(touched.begin(), touched.end());
        for (int j : touched) {
            links[i].push_back({j, rc[static_cast<size_t>(j)]});
            rc[static_cast<size_t>(j)] = 0;
        }
    }
}

std::span<const int> AlsLinks::firstAt(int digit, int cell) const {
    size_t k = static_cast<size_t>(81 * (digit - 1) + cell);
    return {byFirst.data() + start[k], static_cast<size_t>(start[k + 1] - start[k])};
}

std::uint16_t restrictedCommons(const AlmostLockedSet& a, const AlmostLockedSet& b) {
    if (a.cells.intersects(b.cells)) {
        return 0;
    }
    std::uint16_t out = 0;
    for (unsigned m = a.digits & b.digits; m; m &= m - 1) {
        int d = firstDigit(m);
        if (a.seenBy[d].contains(b.with[d])) {
            out |= bitOf(d);
        }
    }
    return out;
}

CellSet seeingBoth(const Grid& grid, const AlmostLockedSet& a, const AlmostLockedSet& b,
                   int digit) {
    return a.seenBy[digit] & b.seenBy[digit] & grid.cellsWith(digit);
}

std::string alsName(const AlmostLockedSet& als) {
    return '{' + cellNames(als.cells) + ' ' + digitNames(als.digits) + '}';
}

}  // namespace solve
