// SPDX-License-Identifier: MIT
// The players' notation of chains (Eureka), as the chain steps' sentences give it:
//   (4)r2c3=r2c7-r8c7=(4)r8c1 => r5c1<>4
// '=' a strong link, '-' a weak one; a node's digit in brackets at both ends and where it
// changes; "(4=7)r2c3" two nodes on the same cells, linked (two candidates of one cell, or
// two digits of an almost locked set); "r2c78" and "r23c7" cells of one row or column,
// "b1p159" cells of one box by their places in it (1-9 in reading order).
#pragma once

#include <string>
#include <vector>

#include "solve/position.h"
#include "solve/step.h"

namespace solve {

// "r2c78", "r23c7", "b1p159", "r5c1".
std::string cellsNotation(const CellSet& cells);

// A chain of nodes, each with the link to the next (a loop repeats its first node at the
// end; a forcing chain's branches follow one another, each ending with Link::None, and are
// written apart with "; ").
std::string chainNotation(const std::vector<ChainNode>& chain);

// "r2c2=7 r5c1<>4": the placements, then the eliminations, each list in its order.
std::string conclusionNotation(const std::vector<Candidate>& eliminations,
                               const std::vector<Candidate>& placements);

}  // namespace solve
