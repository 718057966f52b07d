// SPDX-License-Identifier: MIT
// Chains: alternating inference chains whose ends A and B are each held by a strong link,
// so that A or B holds and whatever is weakly linked to both goes. An X-chain follows one
// digit through its strong links in units (conjugate pairs); an XY-chain goes through
// bivalue cells, from one candidate of a cell to the other, and on to the same digit in a
// cell it sees, its ends of one digit; an AIC mixes both kinds of links, its ends not weakly
// linked (those close a loop); a grouped AIC takes groups of a digit's places in one box and
// one line as nodes too. Each is shortest between its ends and found shortest first
// (solve/chain_finder.h).
#include "solve/chain_finder.h"
#include "solve/finders.h"

namespace solve {

// Digits 1..9, then the chain search's order.
void findXChain(const Grid& grid, StepSink& sink) {
    ChainRules rules;
    rules.kinds = kUnitStrong | kUnitWeak;
    rules.perDigit = true;
    rules.weakEnds = true;
    findChains(grid, sink, rules);
}

void findXYChain(const Grid& grid, StepSink& sink) {
    ChainRules rules;
    rules.kinds = kCellStrong | kUnitWeak | kBivalueOnly;
    rules.sameDigitEnds = true;
    rules.weakEnds = true;
    findChains(grid, sink, rules);
}

void findAic(const Grid& grid, StepSink& sink) {
    findChains(grid, sink, ChainRules{});
}

void findGroupedAic(const Grid& grid, StepSink& sink) {
    ChainRules rules;
    rules.kinds = kAllLinks | kGroups;
    rules.needsGroup = true;
    findChains(grid, sink, rules);
}

}  // namespace solve
