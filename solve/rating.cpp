// SPDX-License-Identifier: MIT
#include "solve/rating.h"

#include "solve/step_finder.h"

namespace solve {

Level ratedLevel(Level hardest, int score) {
    static constexpr int bound[] = {800, 1000, 1600, 1800};
    Level level = hardest;
    while (level < Level::Extreme && score > bound[static_cast<int>(level)]) {
        level = static_cast<Level>(static_cast<int>(level) + 1);
    }
    return level;
}

Rating solveByFirstSteps(Position& position, const std::function<void(const Step&)>& onStep,
                         std::stop_token stop) {
    Rating r;
    Level hardestLevel = Level::Easy;
    int hardestScore = -1;
    // Every step places a digit or takes a candidate away, so the path ends; the bound only
    // guards against a finder that breaks that rule.
    for (int guard = 0; guard < 81 * 10 && !stop.stop_requested(); ++guard) {
        std::optional<Step> step = firstStep(position);
        if (!step) {
            break;
        }
        apply(position, *step);
        const Technique& t = techniques()[static_cast<size_t>(step->technique)];
        ++r.steps;
        r.score += t.score;
        if (r.hardest < 0 || t.level > hardestLevel ||
            (t.level == hardestLevel && t.score > hardestScore)) {
            r.hardest = step->technique;
            hardestLevel = t.level;
            hardestScore = t.score;
        }
        if (onStep) {
            onStep(*step);
        }
    }
    r.solved = full(position);
    r.level = ratedLevel(hardestLevel, r.score);
    return r;
}

}  // namespace solve
