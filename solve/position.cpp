// SPDX-License-Identifier: MIT
#include "solve/position.h"

#include "solve/geometry.h"

namespace solve {

Position positionOf(const Digits& digits, const std::array<bool, 81>& given,
                    const std::vector<Candidate>& removed) {
    Position p;
    std::uint16_t seen[27] = {};
    for (int c = 0; c < 81; ++c) {
        int d = digits[c] <= 9 ? digits[c] : 0;
        p.digit[c] = static_cast<std::uint8_t>(d);
        p.given[c] = d && given[c];
        if (d) {
            for (int u : kGeometry.cellUnits[c]) {
                seen[u] |= bitOf(d);
            }
        }
    }
    for (int c = 0; c < 81; ++c) {
        if (!p.digit[c]) {
            const auto& u = kGeometry.cellUnits[c];
            p.candidates[c] = kAllDigits & ~(seen[u[0]] | seen[u[1]] | seen[u[2]]);
        }
    }
    for (const Candidate& r : removed) {
        if (r.cell < 81 && r.digit >= 1 && r.digit <= 9) {
            p.candidates[r.cell] &= ~bitOf(r.digit);
        }
    }
    return p;
}

void place(Position& p, int cell, int digit) {
    p.digit[cell] = static_cast<std::uint8_t>(digit);
    p.given[cell] = false;
    p.candidates[cell] = 0;
    for (int peer : peersOf(cell)) {
        p.candidates[peer] &= ~bitOf(digit);
    }
}

void eliminate(Position& p, int cell, int digit) {
    p.candidates[cell] &= ~bitOf(digit);
}

bool full(const Position& p) {
    for (std::uint8_t d : p.digit) {
        if (!d) {
            return false;
        }
    }
    return true;
}

bool contradicts(const Position& p) {
    for (int u = 0; u < 27; ++u) {
        std::uint16_t covered = 0;  // digits placed in the unit or still a candidate there
        for (int c : kGeometry.unitCells[u]) {
            if (p.digit[c]) {
                covered |= bitOf(p.digit[c]);
            } else if (!p.candidates[c]) {
                return true;
            } else {
                covered |= p.candidates[c];
            }
        }
        if (covered != kAllDigits) {
            return true;
        }
    }
    return false;
}

}  // namespace solve
