// SPDX-License-Identifier: MIT
// xolvik-endurance [EDITS [SEED]]: types EDITS random edits (100000 unless given) into two
// boards through the replay harness, one running the tuned routines and one their plain
// forms (tools/forms_pair.h), and reports, of the tuned board (whose trace is recorded),
// passes per second, the largest pass, the heap blocks the passes took and the time of the
// first and the last tenth of the run. It fails (exit status 1) when a board breaks a rule
// between passes, when a pass runs past its trial bound, when the two boards part (in what
// they wrote, trace included, or in the board they hold), or when the heap blocks alive pass
// those of the fresh pair plus, for each board, one text buffer per field, the caption (the
// desk's and the session's), the recording and the grid's history at its bound (a block for
// each step kept and the blocks of its queue): anything beyond that builds up. Times are
// reported, never checked.
//
// The edits: digits of one solved grid (they fit), any digit (they may conflict), deletions
// (rebuilds), hostile texts (letters, two characters, full-width and Japanese text, an emoji,
// a tab, bytes that are not UTF-8, a 10000-character paste), focus changes, and candidates
// the player removes and takes back.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "tools/forms_pair.h"
#include "tools/invariants.h"

namespace {

long long s_allocs = 0;  // heap blocks handed out and given back since the start
long long s_frees = 0;

}  // namespace

// Counting the heap blocks the whole program uses, the harness included.
void* operator new(std::size_t size) {
    ++s_allocs;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    if (p) {
        ++s_frees;
    }
    std::free(p);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

using Clock = std::chrono::steady_clock;

// A solved grid: row r is the row above shifted by three, by one more at each new band.
int solved(int r, int c) {
    return (r * 3 + r / 3 + c) % 9 + 1;
}

const char* const kHostile[] = {
    "x",
    "12",
    "0",
    " ",
    "\t",
    "5\n",
    "\xef\xbc\x95" /* full-width 5 */,
    "\xe6\x97\xa5\xe6\x9c\xac" /* Japanese */,
    "\xf0\x9f\x98\x80" /* emoji */,
    "\xef\xbd\xb1" /* half-width katakana */,
    "\xff\xfe",
    "\xe3\x81" /* cut */,
};

struct Pass {
    long long trials = 0;
    double micros = 0;
    long edit = 0;
    long long allocs = 0;
};

}  // namespace

int main(int argc, char** argv) {
    long edits = argc > 1 ? std::atol(argv[1]) : 100000;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    if (argc > 3 || edits < 10) {
        std::fprintf(stderr, "usage: xolvik-endurance [EDITS (at least 10) [SEED]]\n");
        return 2;
    }
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string longPaste(10000, '7');

    FormsPair pair(true);
    long passes = 0;
    long long trials = 0;
    long long elims = 0;
    Pass largest;
    Pass slowest;
    Pass allocating;
    long long passAllocs = 0;  // heap blocks taken inside passes
    double micros = 0;
    double early = 0;  // time of the passes in the first and the last tenth of the run
    double late = 0;
    // The history's queue holds at least eight steps a block, and a map of the blocks.
    const long long history = GridHistory::kMaxSteps + GridHistory::kMaxSteps / 8 + 2;
    const long long ceiling = s_allocs - s_frees + 2 * (81 + 2 + 1 + history);
    long long mostAlive = 0;
    const long tenth = edits / 10;

    for (long e = 0; e < edits; ++e) {
        int row = pick(9);
        int col = pick(9);
        int kind = pick(100);
        std::string text;
        if (kind < 10) {
            // A focus change, or a candidate removed (twice as often) or taken back.
            int digit = 1 + pick(9);
            int what = kind < 5 ? 0 : pick(3);
            std::string fault;
            pair.run([&](Replay& replay, FormsPair::Side side) {
                if (what == 0) {
                    replay.focus(row, col);
                } else if (what == 1) {
                    replay.session().include(row, col, digit);
                } else {
                    replay.session().exclude(row, col, digit);
                }
                if (fault.empty() && !(fault = boardFault(replay.board())).empty()) {
                    fault += std::string(" (") + FormsPair::name(side) + " routines)";
                }
            });
            if (!fault.empty()) {
                std::fprintf(stderr, "edit %ld: %s\n", e, fault.c_str());
                return 1;
            }
            if (std::string difference = pair.difference(); !difference.empty()) {
                std::fprintf(stderr, "edit %ld: the two boards part at %s\n", e,
                             difference.c_str());
                return 1;
            }
            continue;
        }
        if (kind < 50) {
            text = std::to_string(solved(row, col));
        } else if (kind < 65) {
            text = std::to_string(1 + pick(9));
        } else if (kind < 90) {
            text = "";
        } else if (kind < 99) {
            text = kHostile[pick(sizeof kHostile / sizeof kHostile[0])];
        } else {
            text = longPaste;
        }

        long long t = 0;
        long long el = 0;
        long long a = 0;
        double us = 0;
        std::string fault;
        pair.run([&](Replay& replay, FormsPair::Side side) {
            const PassCounts& n = replay.board().counts();
            long long trials0 = n.trials;
            long long elims0 = n.elims;
            long long allocs0 = s_allocs;
            auto start = Clock::now();
            replay.type(row, col, text);
            if (side == FormsPair::Tuned) {
                us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
                t = n.trials - trials0;
                el = n.elims - elims0;
                a = s_allocs - allocs0;
            }
            if (!fault.empty()) {
                return;
            }
            if (n.trials - trials0 > trialBound(n.elims - elims0)) {
                fault = std::to_string(n.trials - trials0) + " trials for " +
                        std::to_string(n.elims - elims0) + " eliminations";
            } else {
                fault = boardFault(replay.board());
            }
            if (!fault.empty()) {
                fault += std::string(" (") + FormsPair::name(side) + " routines)";
            }
        });
        if (!fault.empty()) {
            std::fprintf(stderr, "edit %ld: %s\n", e, fault.c_str());
            return 1;
        }
        if (std::string difference = pair.difference(); !difference.empty()) {
            std::fprintf(stderr, "edit %ld: the two boards part at %s\n", e, difference.c_str());
            return 1;
        }

        ++passes;
        trials += t;
        elims += el;
        micros += us;
        if (e < tenth) {
            early += us;
        } else if (e >= edits - tenth) {
            late += us;
        }
        passAllocs += a;
        if (t > largest.trials) {
            largest = {t, us, e, a};
        }
        if (us > slowest.micros) {
            slowest = {t, us, e, a};
        }
        if (a > allocating.allocs) {
            allocating = {t, us, e, a};
        }
        std::string().swap(text);  // the edit's own text is no board's: not counted below
        long long alive = s_allocs - s_frees;
        if (alive > mostAlive) {
            mostAlive = alive;
        }
        if (alive > ceiling) {
            std::fprintf(stderr, "edit %ld: %lld heap blocks alive, more than %lld\n", e, alive,
                         ceiling);
            return 1;
        }
    }

    std::printf("edits            %ld (seed %u)\n", edits, seed);
    std::printf("passes           %ld in %.2f s: %.0f passes/s, %.1f us a pass (trace on)\n",
                passes, micros / 1e6, passes / (micros / 1e6), micros / passes);
    std::printf("trials           %lld (%.1f a pass), eliminations %lld\n", trials,
                static_cast<double>(trials) / passes, elims);
    std::printf("largest pass     %lld trials, %.0f us (edit %ld)\n", largest.trials,
                largest.micros, largest.edit);
    std::printf("slowest pass     %.0f us, %lld trials (edit %ld)\n", slowest.micros,
                slowest.trials, slowest.edit);
    std::printf("heap in passes   %lld blocks in all, at most %lld in one (edit %ld)\n", passAllocs,
                allocating.allocs, allocating.edit);
    std::printf("first/last tenth %.3f s / %.3f s\n", early / 1e6, late / 1e6);
    std::printf("heap blocks      at most %lld alive (ceiling %lld), %lld at the end\n", mostAlive,
                ceiling, s_allocs - s_frees);
    return 0;
}
