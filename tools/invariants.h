// SPDX-License-Identifier: MIT
// What must hold between change passes, whatever the user typed: the checks the fuzzer and
// the endurance run make after every pass.
#pragma once

#include <string>

#include "board/board.h"

// Empty when `board` and its pass state are in a state the engine allows, else
// what is wrong. Checks: no pass running and quiet off; every trial's undo log had room for
// every change; the pending list holds live groups,
// each at most once, and ends in null, and every group not on it points to itself; every
// cell has one of the four states, a digit index that is none or 0..8 (a typed cell holds
// its own flag), flags that are plain bools, and the wiring initBoard gave it; unless a cell is
// in error (a pass that met a contradiction may stop before it takes them), no open cell holds
// a candidate the player removed.
std::string boardFault(const Board& board);

// The most trials `passes` change passes may run together: one sweep of 81 cells x 9 digits
// each, and one more for every candidate they removed.
constexpr long long trialBound(long long eliminations, long long passes = 1) {
    return (eliminations + passes) * 81 * 9;
}
