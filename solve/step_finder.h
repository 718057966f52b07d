// SPDX-License-Identifier: MIT
// The step finder: the first step a player would take on a position, every instance of one
// technique, and a step applied. "First" is the first technique of the catalogue (solve/
// techniques.h) that has an instance, and its first instance in the finder's search order.
// No process-wide state: any number of positions may be worked on side by side.
#pragma once

#include <optional>
#include <vector>

#include "solve/position.h"
#include "solve/step.h"

namespace solve {

// The first step on `position`, or none when no technique finds one (a full grid has none).
// The uniqueness techniques are tried only when position.unique; those found by `steps`
// alone (Technique::stepsOnly) never.
std::optional<Step> firstStep(const Position& position);

// Every instance of technique `technique` (an index in techniques()), in its finder's
// order, without repeats: of steps with the same eliminations and placements the first is
// kept. None for a uniqueness technique when !position.unique.
std::vector<Step> allSteps(const Position& position, int technique);

// allSteps for each technique of `wanted` (indices in techniques()) on one position, in that
// order: the finders share their work on the position (a link graph, the almost locked sets,
// the forcing chains' premises), so this is quicker than one allSteps after another.
std::vector<std::vector<Step>> allStepsOf(const Position& position, const std::vector<int>& wanted);

// The first instance of technique `technique`, in its finder's order.
std::optional<Step> firstStepOf(const Position& position, int technique);

// The first step that eliminates `candidate`: the techniques in the catalogue's order (those
// found by `steps` alone passed by, the uniqueness techniques as firstStep tries them), each
// technique's steps in its finder's order as allSteps lists them; none when no technique
// eliminates it (or it is no candidate of the position). Why a candidate is missing, in words.
std::optional<Step> firstStepRemoving(const Position& position, Candidate candidate);

// Applies a step: its placements placed (as the player's own digits), its eliminations taken
// from the candidates.
void apply(Position& position, const Step& step);

}  // namespace solve
