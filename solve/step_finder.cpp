// SPDX-License-Identifier: MIT
#include "solve/step_finder.h"

#include "solve/finder.h"

namespace solve {

namespace {

std::vector<Step> find(const Grid& grid, int technique, bool firstOnly,
                       std::optional<Candidate> removing = std::nullopt) {
    const Technique& t = techniques()[static_cast<size_t>(technique)];
    if (t.needsUniqueness && !grid.unique()) {
        return {};
    }
    StepSink sink(grid.position(), technique, firstOnly);
    if (removing) {
        sink.keepFirstRemoving(*removing);
    }
    t.find(grid, sink);
    return std::move(sink.steps());
}

}  // namespace

std::optional<Step> firstStep(const Position& position) {
    Grid grid(position);
    if (grid.open().empty()) {
        return std::nullopt;
    }
    int count = static_cast<int>(techniques().size());
    for (int t = 0; t < count; ++t) {
        if (techniques()[static_cast<size_t>(t)].stepsOnly) {
            continue;
        }
        std::vector<Step> steps = find(grid, t, true);
        if (!steps.empty()) {
            return std::move(steps.front());
        }
    }
    return std::nullopt;
}

std::vector<Step> allSteps(const Position& position, int technique) {
    Grid grid(position);
    return find(grid, technique, false);
}

std::vector<std::vector<Step>> allStepsOf(const Position& position,
                                          const std::vector<int>& wanted) {
    Grid grid(position);
    std::vector<std::vector<Step>> out;
    for (int t : wanted) {
        out.push_back(find(grid, t, false));
    }
    return out;
}

std::optional<Step> firstStepOf(const Position& position, int technique) {
    Grid grid(position);
    std::vector<Step> steps = find(grid, technique, true);
    if (steps.empty()) {
        return std::nullopt;
    }
    return std::move(steps.front());
}

std::optional<Step> firstStepRemoving(const Position& position, Candidate candidate) {
    if (candidate.cell >= 81 || candidate.digit < 1 || candidate.digit > 9 ||
        !(position.candidates[candidate.cell] & bitOf(candidate.digit))) {
        return std::nullopt;
    }
    Grid grid(position);
    int count = static_cast<int>(techniques().size());
    for (int t = 0; t < count; ++t) {
        if (techniques()[static_cast<size_t>(t)].stepsOnly) {
            continue;
        }
        std::vector<Step> steps = find(grid, t, false, candidate);
        if (!steps.empty()) {
            return std::move(steps.front());
        }
    }
    return std::nullopt;
}

void apply(Position& position, const Step& step) {
    for (const Candidate& c : step.placements) {
        place(position, c.cell, c.digit);
    }
    for (const Candidate& c : step.eliminations) {
        eliminate(position, c.cell, c.digit);
    }
}

}  // namespace solve
