// SPDX-License-Identifier: MIT
// The finders of the technique table (solve/technique_table.cpp), by family: each file holds
// one family. Every finder documents the order in which it lists its instances.
#pragma once

#include "solve/finder.h"

namespace solve {

// singles.cpp
void findFullHouse(const Grid& grid, StepSink& sink);
void findNakedSingle(const Grid& grid, StepSink& sink);
void findHiddenSingle(const Grid& grid, StepSink& sink);

// intersections.cpp
void findPointing(const Grid& grid, StepSink& sink);
void findClaiming(const Grid& grid, StepSink& sink);

// subsets.cpp
void findLockedPair(const Grid& grid, StepSink& sink);
void findLockedTriple(const Grid& grid, StepSink& sink);
void findNakedPair(const Grid& grid, StepSink& sink);
void findNakedTriple(const Grid& grid, StepSink& sink);
void findNakedQuadruple(const Grid& grid, StepSink& sink);
void findHiddenPair(const Grid& grid, StepSink& sink);
void findHiddenTriple(const Grid& grid, StepSink& sink);
void findHiddenQuadruple(const Grid& grid, StepSink& sink);

// fish.cpp
void findXWing(const Grid& grid, StepSink& sink);
void findSwordfish(const Grid& grid, StepSink& sink);
void findJellyfish(const Grid& grid, StepSink& sink);
void findFinnedXWing(const Grid& grid, StepSink& sink);
void findSashimiXWing(const Grid& grid, StepSink& sink);
void findFinnedSwordfish(const Grid& grid, StepSink& sink);
void findSashimiSwordfish(const Grid& grid, StepSink& sink);
void findFinnedJellyfish(const Grid& grid, StepSink& sink);
void findSashimiJellyfish(const Grid& grid, StepSink& sink);

// single_digit_patterns.cpp
void findSkyscraper(const Grid& grid, StepSink& sink);
void findTwoStringKite(const Grid& grid, StepSink& sink);
void findTurbotFish(const Grid& grid, StepSink& sink);
void findEmptyRectangle(const Grid& grid, StepSink& sink);

// wings.cpp
void findWWing(const Grid& grid, StepSink& sink);
void findXYWing(const Grid& grid, StepSink& sink);
void findXYZWing(const Grid& grid, StepSink& sink);

// coloring.cpp
void findRemotePair(const Grid& grid, StepSink& sink);
void findSimpleColorsTrap(const Grid& grid, StepSink& sink);
void findSimpleColorsWrap(const Grid& grid, StepSink& sink);
void findMultiColors1(const Grid& grid, StepSink& sink);
void findMultiColors2(const Grid& grid, StepSink& sink);

// uniqueness.cpp
void findBugPlusOne(const Grid& grid, StepSink& sink);
void findUniqueRectangle1(const Grid& grid, StepSink& sink);
void findUniqueRectangle2(const Grid& grid, StepSink& sink);
void findUniqueRectangle3(const Grid& grid, StepSink& sink);
void findUniqueRectangle4(const Grid& grid, StepSink& sink);
void findUniqueRectangle5(const Grid& grid, StepSink& sink);
void findUniqueRectangle6(const Grid& grid, StepSink& sink);
void findHiddenRectangle(const Grid& grid, StepSink& sink);
void findAvoidableRectangle1(const Grid& grid, StepSink& sink);
void findAvoidableRectangle2(const Grid& grid, StepSink& sink);

// sue_de_coq.cpp
void findSueDeCoq(const Grid& grid, StepSink& sink);

// chains.cpp
void findXChain(const Grid& grid, StepSink& sink);
void findXYChain(const Grid& grid, StepSink& sink);
void findAic(const Grid& grid, StepSink& sink);
void findGroupedAic(const Grid& grid, StepSink& sink);

// loops.cpp
void findContinuousNiceLoop(const Grid& grid, StepSink& sink);
void findDiscontinuousNiceLoop(const Grid& grid, StepSink& sink);
void findGroupedContinuousNiceLoop(const Grid& grid, StepSink& sink);
void findGroupedDiscontinuousNiceLoop(const Grid& grid, StepSink& sink);

// almost_locked_sets.cpp
void findAlsXz(const Grid& grid, StepSink& sink);
void findAlsXyWing(const Grid& grid, StepSink& sink);
void findAlsXyChain(const Grid& grid, StepSink& sink);
void findDeathBlossom(const Grid& grid, StepSink& sink);

// forcing.cpp
void findForcingChainContradiction(const Grid& grid, StepSink& sink);
void findForcingChainVerity(const Grid& grid, StepSink& sink);
void findForcingNetContradiction(const Grid& grid, StepSink& sink);
void findForcingNetVerity(const Grid& grid, StepSink& sink);

// look_ahead.cpp
void findLookAhead(const Grid& grid, StepSink& sink);

}  // namespace solve
