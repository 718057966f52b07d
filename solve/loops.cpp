// SPDX-License-Identifier: MIT
// Nice loops: a continuous loop alternates strong and weak links all round, so that exactly
// one node of each weak link holds and what is weakly linked to both goes (the other
// candidates of a cell, the digit in the cells that see both nodes). A discontinuous loop
// leaves a candidate and comes back to it: with weak links at both ends, the candidate
// assumed takes itself away, so it goes; with strong links at both, it comes back when
// taken away, so it is placed. The grouped loops take groups of a digit's places in one box
// and one line as nodes too. Each is shortest and found shortest first (solve/
// chain_finder.h).
#include "solve/chain_finder.h"
#include "solve/finders.h"

namespace solve {

void findContinuousNiceLoop(const Grid& grid, StepSink& sink) {
    ChainRules rules;
    rules.shape = ChainShape::ContinuousLoop;
    findChains(grid, sink, rules);
}

void findDiscontinuousNiceLoop(const Grid& grid, StepSink& sink) {
    ChainRules rules;
    rules.shape = ChainShape::DiscontinuousLoop;
    findChains(grid, sink, rules);
}

void findGroupedContinuousNiceLoop(const Grid& grid, StepSink& sink) {
    ChainRules rules;
    rules.kinds = kAllLinks | kGroups;
    rules.shape = ChainShape::ContinuousLoop;
    rules.needsGroup = true;
    findChains(grid, sink, rules);
}

void findGroupedDiscontinuousNiceLoop(const Grid& grid, StepSink& sink) {
    ChainRules rules;
    rules.kinds = kAllLinks | kGroups;
    rules.shape = ChainShape::DiscontinuousLoop;
    rules.needsGroup = true;
    findChains(grid, sink, rules);
}

}  // namespace solve
