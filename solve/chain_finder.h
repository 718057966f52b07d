// SPDX-License-Identifier: MIT
// The search that the chains and loops share: alternating chains over a link graph (solve/
// link_graph.h), each shortest between its ends, made into steps shortest first, with their
// nodes and links and the sentence in the players' notation (solve/chain_notation.h).
#pragma once

#include <string>
#include <vector>

#include "solve/finder.h"
#include "solve/link_graph.h"

namespace solve {

// What a chain must be to count, and what it concludes.
enum class ChainShape {
    // Strong links at both ends A and B: A or B holds, so a candidate weakly linked to both
    // goes (and A and B are not weakly linked: that closes a continuous loop).
    Open,
    // An open chain whose ends are weakly linked: exactly one of each weak link's nodes
    // holds, so what sees both goes.
    ContinuousLoop,
    // A chain from a candidate back to it: assumed, it is taken away (weak links at both
    // ends: it goes); taken away, it comes back (strong links at both ends: it is placed).
    DiscontinuousLoop,
};

struct ChainRules {
    unsigned kinds = kAllLinks;  // the links followed (LinkKind)
    ChainShape shape = ChainShape::Open;
    bool perDigit = false;       // one digit at a time (x-chains)
    bool sameDigitEnds = false;  // both ends of one digit (xy-chains)
    bool weakEnds = false;       // an open chain's ends may be weakly linked
    bool needsGroup = false;     // counts only with a group among its nodes
};

// Finds the chains of `rules` and hands them to `sink`, shortest first (a chain's length is
// its links; a loop's include the one that closes it); among equals in search order: graphs
// (digits when perDigit), then start nodes (candidates in reading order then by digit, then
// groups), then nodes by breadth-first search. Of the chains that conclude the same, the
// sink keeps the first. When only the first is wanted, that is the first shortest.
void findChains(const Grid& grid, StepSink& sink, const ChainRules& rules);

}  // namespace solve
