// SPDX-License-Identifier: MIT
// The links between a position's candidates, which the chains, loops and forcing chains
// follow. A node is a candidate (a digit in one cell) or a group (a digit's places in one box
// and one line, two or three cells: the group holds the digit when one of its cells does). A
// strong link says at least one of its two nodes holds the digit (a cell's only two
// candidates; a unit whose places for a digit are the two nodes), a weak link at most one (two
// candidates of one cell; one digit in two nodes whose cells all see each other). A strong
// link that is weak too is listed as both. Built once for a search; no process-wide state.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "solve/cell_set.h"
#include "solve/finder.h"

namespace solve {

// A node of the graph: its cells (one for a candidate) and its digit.
struct LinkNode {
    CellSet cells;
    CellSet seenBy;  // the cells that see every cell of the node (none of them)
    std::uint8_t digit = 0;
    std::int8_t cell = -1;  // the cell of a candidate; -1 for a group
    bool group() const { return cell < 0; }
};

// Which links a graph holds (a mask of these).
enum LinkKind : unsigned {
    kCellStrong = 1,    // a bivalue cell's two candidates
    kCellWeak = 2,      // two candidates of one cell
    kUnitStrong = 4,    // a unit with two places for a digit (two nodes, with groups)
    kUnitWeak = 8,      // one digit in two nodes that see each other
    kGroups = 16,       // group nodes besides the candidates
    kBivalueOnly = 32,  // the candidates of bivalue cells alone are nodes
    kAllLinks = kCellStrong | kCellWeak | kUnitStrong | kUnitWeak,
};

class LinkGraph {
public:
    // The graph of the candidates of `digits` (a mask) with the links of `kinds`. Nodes are
    // numbered candidates first, in reading order of their cells then by digit, then groups
    // by digit, box, and rows before columns.
    LinkGraph(const Grid& grid, std::uint16_t digits, unsigned kinds);

    int size() const { return static_cast<int>(m_nodes.size()); }
    // 64-bit words in a row of weak links (a set of nodes).
    int words() const { return m_words; }
    const LinkNode& node(int n) const { return m_nodes[static_cast<size_t>(n)]; }
    // The node of candidate `digit` in `cell`; -1 when it is none.
    int candidateNode(int cell, int digit) const {
        return m_candidate[static_cast<size_t>(cell * 9 + digit - 1)];
    }
    // The nodes strongly linked to `n`, ascending.
    std::span<const std::uint16_t> strong(int n) const {
        return {m_strong[static_cast<size_t>(n)].data(), m_strongCount[static_cast<size_t>(n)]};
    }
    // The nodes weakly linked to `n`, as bits of `words()` words.
    const std::uint64_t* weak(int n) const {
        return m_weak.data() + static_cast<size_t>(n) * static_cast<size_t>(m_words);
    }
    bool weakLinked(int a, int b) const { return (weak(a)[b >> 6] >> (b & 63)) & 1; }
    bool strongLinked(int a, int b) const;
    const Grid& grid() const { return m_grid; }

private:
    void addStrong(int a, int b);
    void setWeak(int a, int b);
    int nodeOfCells(const CellSet& cells, int digit) const;

    const Grid& m_grid;
    std::vector<LinkNode> m_nodes;
    std::array<std::int16_t, 729> m_candidate{};
    std::vector<std::array<std::uint16_t, 6>> m_strong;
    std::vector<std::uint8_t> m_strongCount;
    std::vector<std::uint64_t> m_weak;
    int m_words = 0;
};

// The graphs the chains and loops share on a position (Grid::shared): every candidate with
// every link, without and with groups.
struct CandidateLinks {
    explicit CandidateLinks(const Grid& grid) : graph(grid, kAllDigits, kAllLinks) {}
    LinkGraph graph;
};
struct GroupedLinks {
    explicit GroupedLinks(const Grid& grid) : graph(grid, kAllDigits, kAllLinks | kGroups) {}
    LinkGraph graph;
};

// A node assumed to hold (on) or not (off).
struct Literal {
    int node = 0;
    bool on = false;
    bool operator==(const Literal&) const = default;
};

// Breadth-first search of the chains from one literal: from a node that holds, its weak links
// lead to nodes that then do not; from one that does not, its strong links to nodes that
// then do. Each literal is reached once, by a shortest chain.
class ChainSearch {
public:
    explicit ChainSearch(const LinkGraph& graph);

    // Searches from `start` up to `maxLinks` links, calling visit(literal, links) for each
    // literal reached (the start not included), in order of links, then of nodes; stops when
    // visit returns true.
    template <class Visit>
    void run(Literal start, int maxLinks, Visit&& visit);

    // The chain from the start of the last run to `end` (reached), both included.
    std::vector<Literal> path(Literal end) const;

private:
    // Adds the literals one link beyond the last level; false when there are none.
    bool grow();

    const LinkGraph& m_graph;
    std::vector<std::int16_t> m_depthOn;
    std::vector<std::int16_t> m_depthOff;
    // The literals reached, level after level; level k holds m_levels[m_levelStart[k] ..
    // m_levelStart[k + 1]), all on or all off.
    std::vector<std::uint16_t> m_levels;
    std::vector<int> m_levelStart;
    bool m_startOn = false;
    std::vector<std::uint64_t> m_reach;
};

template <class Visit>
void ChainSearch::run(Literal start, int maxLinks, Visit&& visit) {
    std::fill(m_depthOn.begin(), m_depthOn.end(), -1);
    std::fill(m_depthOff.begin(), m_depthOff.end(), -1);
    m_levels.clear();
    m_levelStart.clear();
    m_startOn = start.on;
    (start.on ? m_depthOn : m_depthOff)[static_cast<size_t>(start.node)] = 0;
    m_levels.push_back(static_cast<std::uint16_t>(start.node));
    m_levelStart = {0, 1};
    for (int links = 1; links <= maxLinks && grow(); ++links) {
        bool on = (links & 1) != m_startOn;
        for (int k = m_levelStart[static_cast<size_t>(links)];
             k < m_levelStart[static_cast<size_t>(links) + 1]; ++k) {
            if (visit(Literal{m_levels[static_cast<size_t>(k)], on}, links)) {
                return;
            }
        }
    }
}

}  // namespace solve
