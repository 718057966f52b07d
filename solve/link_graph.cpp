// SPDX-License-Identifier: MIT
#include "solve/link_graph.h"

#include <algorithm>

namespace solve {

LinkGraph::LinkGraph(const Grid& grid, std::uint16_t digits, unsigned kinds) : m_grid(grid) {
    m_candidate.fill(-1);
    for (int c : grid.open()) {
        if ((kinds & kBivalueOnly) && !grid.bivalue().has(c)) {
            continue;
        }
        for (unsigned m = grid.candidates(c) & digits; m; m &= m - 1) {
            int d = firstDigit(m);
            m_candidate[static_cast<size_t>(c * 9 + d - 1)] = static_cast<std::int16_t>(size());
            m_nodes.push_back({CellSet::of(c), peersOf(c), static_cast<std::uint8_t>(d),
                               static_cast<std::int8_t>(c)});
        }
    }
    if (kinds & kGroups) {
        for (unsigned m = digits; m; m &= m - 1) {
            int d = firstDigit(m);
            for (int b = kBoxes; b < kBoxes + 9; ++b) {
                int first = kGeometry.unitCells[b][0];
                for (int line :
                     {rowOf(first), rowOf(first) + 1, rowOf(first) + 2, kColumns + colOf(first),
                      kColumns + colOf(first) + 1, kColumns + colOf(first) + 2}) {
                    CellSet cells = cellsOf(b) & cellsOf(line) & grid.cellsWith(d);
                    if (cells.count() >= 2) {
                        m_nodes.push_back(
                            {cells, commonPeers(cells), static_cast<std::uint8_t>(d), -1});
                    }
                }
            }
        }
    }
    int n = size();
    m_words = (n + 63) / 64;
    m_weak.assign(static_cast<size_t>(n) * static_cast<size_t>(m_words), 0);
    m_strong.assign(static_cast<size_t>(n), {});
    m_strongCount.assign(static_cast<size_t>(n), 0);

    for (int a = 0; a < n; ++a) {
        const LinkNode& na = m_nodes[static_cast<size_t>(a)];
        if ((kinds & kCellWeak) && !na.group()) {
            for (unsigned m = grid.candidates(na.cell) & digits; m; m &= m - 1) {
                int b = candidateNode(na.cell, firstDigit(m));
                if (b >= 0 && b != a) {
                    setWeak(a, b);
                }
            }
        }
        if (kinds & kUnitWeak) {
            CellSet seen = na.seenBy & grid.cellsWith(na.digit);
            for (int c : seen) {
                int b = candidateNode(c, na.digit);
                if (b >= 0) {
                    setWeak(a, b);
                }
            }
            if (na.group()) {
                for (int b = 0; b < n; ++b) {
                    const LinkNode& nb = m_nodes[static_cast<size_t>(b)];
                    if (nb.group() && nb.digit == na.digit && seen.contains(nb.cells)) {
                        setWeak(a, b);
                    }
                }
            }
        }
    }
    if (kinds & kCellStrong) {
        for (int c : grid.bivalue()) {
            unsigned m = grid.candidates(c);
            int a = candidateNode(c, firstDigit(m));
            int b = candidateNode(c, firstDigit(m & (m - 1)));
            if (a >= 0 && b >= 0) {
                addStrong(a, b);
            }
        }
    }
    if (kinds & kUnitStrong) {
        for (unsigned m = digits; m; m &= m - 1) {
            int d = firstDigit(m);
            for (int u = 0; u < 27; ++u) {
                CellSet places = cellsOf(u) & grid.cellsWith(d);
                int count = places.count();
                if (count == 2) {
                    int x = places.first();
                    int a = candidateNode(x, d);
                    int b = candidateNode((places - CellSet::of(x)).first(), d);
                    if (a >= 0 && b >= 0) {
                        addStrong(a, b);
                    }
                }
                if (!(kinds & kGroups) || count < 3) {
                    continue;
                }
                // The places in two boxes (a line's), or in two rows or two columns (a box's).
                int firstKind = u < kBoxes ? 2 : 0;
                int lastKind = u < kBoxes ? 2 : 1;
                for (int kind = firstKind; kind <= lastKind; ++kind) {
                    int split = kGeometry.cellUnits[places.first()][kind];
                    CellSet one = places & cellsOf(split);
                    CellSet other = places - one;
                    if (other.empty()) {
                        continue;
                    }
                    int otherUnit = kGeometry.cellUnits[other.first()][kind];
                    if (!cellsOf(otherUnit).contains(other)) {
                        continue;
                    }
                    int a = nodeOfCells(one, d);
                    int b = nodeOfCells(other, d);
                    if (a >= 0 && b >= 0) {
                        addStrong(a, b);
                    }
                }
            }
        }
    }
}

bool LinkGraph::strongLinked(int a, int b) const {
    for (std::uint16_t x : strong(a)) {
        if (x == b) {
            return true;
        }
    }
    return false;
}

void LinkGraph::addStrong(int a, int b) {
    auto add = [&](int from, int to) {
        auto& list = m_strong[static_cast<size_t>(from)];
        auto& count = m_strongCount[static_cast<size_t>(from)];
        auto end = list.begin() + count;
        auto at = std::lower_bound(list.begin(), end, static_cast<std::uint16_t>(to));
        if (at != end && *at == to) {
            return;
        }
        std::copy_backward(at, end, end + 1);
        *at = static_cast<std::uint16_t>(to);
        ++count;
    };
    add(a, b);
    add(b, a);
}

void LinkGraph::setWeak(int a, int b) {
    m_weak[static_cast<size_t>(a) * static_cast<size_t>(m_words) + static_cast<size_t>(b >> 6)] |=
        std::uint64_t{1} << (b & 63);
    m_weak[static_cast<size_t>(b) * static_cast<size_t>(m_words) + static_cast<size_t>(a >> 6)] |=
        std::uint64_t{1} << (a & 63);
}

int LinkGraph::nodeOfCells(const CellSet& cells, int digit) const {
    if (cells.count() == 1) {
        return candidateNode(cells.first(), digit);
    }
    for (int n = 0; n < size(); ++n) {
        const LinkNode& node = m_nodes[static_cast<size_t>(n)];
        if (node.group() && node.digit == digit && node.cells == cells) {
            return n;
        }
    }
    return -1;
}

ChainSearch::ChainSearch(const LinkGraph& graph)
    : m_graph(graph),
      m_depthOn(static_cast<size_t>(graph.size())),
      m_depthOff(static_cast<size_t>(graph.size())),
      m_reach(static_cast<size_t>(graph.words())) {}

bool ChainSearch::grow() {
    int level = static_cast<int>(m_levelStart.size()) - 2;
    int from = m_levelStart[static_cast<size_t>(level)];
    int to = m_levelStart[static_cast<size_t>(level) + 1];
    bool on = (level & 1) != m_startOn;
    std::int16_t depth = static_cast<std::int16_t>(level + 1);
    if (on) {
        // Weak links: every node linked to one of this level's, not reached off before.
        std::fill(m_reach.begin(), m_reach.end(), 0);
        int words = m_graph.words();
        for (int k = from; k < to; ++k) {
            const std::uint64_t* row = m_graph.weak(m_levels[static_cast<size_t>(k)]);
            for (int w = 0; w < words; ++w) {
                m_reach[static_cast<size_t>(w)] |= row[w];
            }
        }
        for (int w = 0; w < words; ++w) {
            for (std::uint64_t bits = m_reach[static_cast<size_t>(w)]; bits; bits &= bits - 1) {
                int n = w * 64 + std::countr_zero(bits);
                if (m_depthOff[static_cast<size_t>(n)] < 0) {
                    m_depthOff[static_cast<size_t>(n)] = depth;
                    m_levels.push_back(static_cast<std::uint16_t>(n));
                }
            }
        }
    } else {
        size_t begin = m_levels.size();
        for (int k = from; k < to; ++k) {
            for (std::uint16_t n : m_graph.strong(m_levels[static_cast<size_t>(k)])) {
                if (m_depthOn[n] < 0) {
                    m_depthOn[n] = depth;
                    m_levels.push_back(n);
                }
            }
        }
        std::sort(m_levels.begin() + static_cast<std::ptrdiff_t>(begin), m_levels.end());
    }
    m_levelStart.push_back(static_cast<int>(m_levels.size()));
    return m_levelStart.back() > to;
}

std::vector<Literal> ChainSearch::path(Literal end) const {
    std::vector<Literal> chain{end};
    int depth = (end.on ? m_depthOn : m_depthOff)[static_cast<size_t>(end.node)];
    Literal at = end;
    for (int k = depth - 1; k >= 0; --k) {
        // The lowest node of level k that links to `at`.
        int from = m_levelStart[static_cast<size_t>(k)];
        int to = m_levelStart[static_cast<size_t>(k) + 1];
        for (int i = from; i < to; ++i) {
            int n = m_levels[static_cast<size_t>(i)];
            if (at.on ? m_graph.strongLinked(n, at.node) : m_graph.weakLinked(n, at.node)) {
                at = {n, !at.on};
                break;
            }
        }
        chain.push_back(at);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

}  // namespace solve
