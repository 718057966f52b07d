// SPDX-License-Identifier: MIT
#include "solve/chain_notation.h"

#include "solve/geometry.h"

namespace solve {

namespace {

char linkChar(Link link) {
    return link == Link::Strong ? '=' : '-';
}

}  // namespace

std::string cellsNotation(const CellSet& cells) {
    int first = cells.first();
    auto digitsOf = [&](auto part) {
        std::string s;
        for (int c : cells) {
            char ch = static_cast<char>('1' + part(c));
            if (s.find(ch) == std::string::npos) {
                s += ch;
            }
        }
        return s;
    };
    auto row = [](int c) { return rowOf(c); };
    auto col = [](int c) { return colOf(c); };
    if (cellsOf(rowOf(first)).contains(cells) || cellsOf(kColumns + colOf(first)).contains(cells)) {
        return 'r' + digitsOf(row) + 'c' + digitsOf(col);
    }
    std::string s = "b" + std::to_string(boxOf(first) + 1) + 'p';
    for (int c : cells) {
        s += static_cast<char>('1' + kGeometry.indexInUnit[c][2]);
    }
    return s;
}

std::string chainNotation(const std::vector<ChainNode>& chain) {
    std::string s;
    int previous = 0;
    bool branchStart = true;
    for (size_t i = 0; i < chain.size(); ++i) {
        const ChainNode& n = chain[i];
        int digit = firstDigit(n.digits);
        if (branchStart && i > 0) {
            s += "; ";
        }
        if (n.next != Link::None && i + 1 < chain.size() && chain[i + 1].cells == n.cells) {
            // Two nodes on one cell or set: "(4=7)r2c3".
            const ChainNode& m = chain[++i];
            s += '(';
            s += static_cast<char>('0' + digit);
            s += linkChar(n.next);
            s += static_cast<char>('0' + firstDigit(m.digits));
            s += ')' + cellsNotation(n.cells);
            previous = firstDigit(m.digits);
            if (m.next != Link::None) {
                s += linkChar(m.next);
            }
            branchStart = m.next == Link::None;
            continue;
        }
        if (branchStart || n.next == Link::None || digit != previous) {
            s += '(';
            s += static_cast<char>('0' + digit);
            s += ')';
        }
        s += cellsNotation(n.cells);
        previous = digit;
        if (n.next != Link::None) {
            s += linkChar(n.next);
        }
        branchStart = n.next == Link::None;
    }
    return s;
}

std::string conclusionNotation(const std::vector<Candidate>& eliminations,
                               const std::vector<Candidate>& placements) {
    std::string s;
    auto add = [&](const Candidate& c, const char* op) {
        if (!s.empty()) {
            s += ' ';
        }
        s += 'r';
        s += static_cast<char>('1' + rowOf(c.cell));
        s += 'c';
        s += static_cast<char>('1' + colOf(c.cell));
        s += op;
        s += static_cast<char>('0' + c.digit);
    };
    for (const Candidate& c : placements) {
        add(c, "=");
    }
    for (const Candidate& c : eliminations) {
        add(c, "<>");
    }
    return s;
}

}  // namespace solve
