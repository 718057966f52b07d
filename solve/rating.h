// SPDX-License-Identifier: MIT
// The rating of a position: solved by always taking the first step, its score is the sum of
// the steps' base scores, and its level the hardest step's level, raised one level at a time
// while the score passes that level's bound (easy 800, medium 1000, hard 1600, unfair 1800).
#pragma once

#include <functional>
#include <stop_token>

#include "solve/position.h"
#include "solve/step.h"
#include "solve/techniques.h"

namespace solve {

struct Rating {
    int steps = 0;  // steps taken
    int score = 0;  // the sum of their scores
    Level level = Level::Easy;
    // The hardest step's technique (the highest level, then the highest score; the first of
    // equals): an index in techniques(), -1 when no step was taken.
    int hardest = -1;
    bool solved = false;  // the grid ended full (else no step was found before that)
};

// The level of a path whose hardest step is at `hardest` and whose scores add up to `score`.
Level ratedLevel(Level hardest, int score);

// Takes the first step on `position` and applies it, again and again, until the grid is
// full or no step is found; `onStep` (when given) sees each step once it is applied. A stop
// requested through `stop` ends it before the next step (unsolved, unless the grid is full).
Rating solveByFirstSteps(Position& position,
                         const std::function<void(const Step&)>& onStep = nullptr,
                         std::stop_token stop = {});

// The rating of `position` (solved on a copy).
inline Rating rate(Position position) {
    return solveByFirstSteps(position);
}

}  // namespace solve
