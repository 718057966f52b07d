// SPDX-License-Identifier: MIT
// The step finder over the collections: the first step on every position of the path that
// first steps take through each puzzle (BM_FirstStep), and a whole rating of each puzzle
// (BM_Rate), with how the puzzles rate; and the first step that removes a candidate
// (BM_FirstStepRemoving, what the why panel asks for a missing candidate), for every candidate
// of a few hard puzzles' givens. Each position, puzzle or candidate is timed alone (the
// thread's CPU time); the slowest are timed again afterwards and keep their fastest time.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "solve/geometry.h"
#include "solve/rating.h"
#include "solve/solution_count.h"
#include "solve/step_finder.h"
#include "solve/techniques.h"
#include "tools/puzzles.h"

namespace {

using namespace solve;

double cpuNs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// The start positions of a collection's puzzles (the givens: one solution each).
std::vector<Position> starts(benchmark::State& state, const char* file) {
    std::string path = puzzles::dir() + "/" + file;
    std::vector<Position> out;
    for (const std::string& line : puzzles::read(path)) {
        Digits digits{};
        std::array<bool, 81> given{};
        for (int c = 0; c < 81; ++c) {
            digits[c] = line[c] == '.' ? 0 : static_cast<std::uint8_t>(line[c] - '0');
            given[c] = digits[c] != 0;
        }
        Position p = positionOf(digits, given);
        p.unique = countSolutions(digits) == 1;
        out.push_back(p);
    }
    if (out.empty()) {
        state.SkipWithError(("no puzzles in " + path).c_str());
    }
    return out;
}

// Times `run(i)` for each i < count, then the 20 slowest three times more, keeping their
// fastest; the times in ns, sorted.
std::vector<double> timed(std::size_t count, const std::function<void(std::size_t)>& run) {
    std::vector<double> ns(count);
    for (std::size_t i = 0; i < count; ++i) {
        double t0 = cpuNs();
        run(i);
        ns[i] = cpuNs() - t0;
    }
    std::vector<std::size_t> slow(count);
    for (std::size_t i = 0; i < count; ++i) {
        slow[i] = i;
    }
    std::size_t retimed = std::min<std::size_t>(20, count);
    std::partial_sort(slow.begin(), slow.begin() + static_cast<std::ptrdiff_t>(retimed), slow.end(),
                      [&](std::size_t a, std::size_t b) { return ns[a] > ns[b]; });
    for (std::size_t k = 0; k < retimed; ++k) {
        for (int t = 0; t < 3; ++t) {
            double t0 = cpuNs();
            run(slow[k]);
            ns[slow[k]] = std::min(ns[slow[k]], cpuNs() - t0);
        }
    }
    std::sort(ns.begin(), ns.end());
    return ns;
}

void BM_FirstStep(benchmark::State& state, const char* file) {
    std::vector<Position> positions;
    for (Position p : starts(state, file)) {
        for (;;) {
            positions.push_back(p);
            std::optional<Step> step = firstStep(p);
            if (!step) {
                break;
            }
            apply(p, *step);
        }
    }
    if (positions.empty()) {
        return;
    }
    std::vector<double> ns;
    for (auto _ : state) {
        ns = timed(positions.size(),
                   [&](std::size_t i) { benchmark::DoNotOptimize(firstStep(positions[i])); });
    }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["step_median_us"] = ns[ns.size() / 2] / 1e3;
    state.counters["step_p99_us"] = ns[ns.size() * 99 / 100] / 1e3;
    state.counters["step_worst_us"] = ns.back() / 1e3;
}

void BM_Rate(benchmark::State& state, const char* file) {
    std::vector<Position> puzzles = starts(state, file);
    if (puzzles.empty()) {
        return;
    }
    std::vector<double> ns;
    for (auto _ : state) {
        ns = timed(puzzles.size(),
                   [&](std::size_t i) { benchmark::DoNotOptimize(rate(puzzles[i])); });
    }
    // How the puzzles rate, and how many are solved without a look-ahead.
    int levels[5] = {};
    int stuck = 0;
    int withoutLookAhead = 0;
    int lookAhead = techniqueIndex("look-ahead");
    for (Position p : puzzles) {
        bool trial = false;
        Rating r = solveByFirstSteps(p, [&](const Step& s) { trial |= s.technique == lookAhead; });
        if (!r.solved) {
            ++stuck;
            continue;
        }
        ++levels[static_cast<int>(r.level)];
        withoutLookAhead += !trial;
    }
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    state.counters["rate_median_ms"] = ns[ns.size() / 2] / 1e6;
    state.counters["rate_worst_ms"] = ns.back() / 1e6;
    for (int l = 0; l < 5; ++l) {
        state.counters[std::string("level_") + std::string(levelName(static_cast<Level>(l)))] =
            levels[l];
    }
    state.counters["stuck"] = stuck;
    state.counters["without_look_ahead"] = withoutLookAhead;
}

// Every candidate of the first `count` puzzles' givens (the position at level 0): those a step
// removes, and those none does (a digit of the solution: every technique is searched through).
void BM_FirstStepRemoving(benchmark::State& state, const char* file, std::size_t count) {
    std::vector<Position> puzzles = starts(state, file);
    puzzles.resize(std::min(count, puzzles.size()));
    std::vector<std::pair<std::size_t, Candidate>> asked;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        for (int c = 0; c < 81; ++c) {
            for (int d = 1; d <= 9; ++d) {
                if (puzzles[i].candidates[c] & bitOf(d)) {
                    asked.push_back(
                        {i, {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)}});
                }
            }
        }
    }
    if (asked.empty()) {
        return;
    }
    std::vector<double> ns;
    for (auto _ : state) {
        ns = timed(asked.size(), [&](std::size_t i) {
            benchmark::DoNotOptimize(firstStepRemoving(puzzles[asked[i].first], asked[i].second));
        });
    }
    int removed = 0;
    for (const auto& [i, candidate] : asked) {
        removed += firstStepRemoving(puzzles[i], candidate).has_value();
    }
    state.counters["candidates"] = static_cast<double>(asked.size());
    state.counters["removed"] = removed;
    state.counters["removing_median_us"] = ns[ns.size() / 2] / 1e3;
    state.counters["removing_p90_us"] = ns[ns.size() * 9 / 10] / 1e3;
    state.counters["removing_p99_us"] = ns[ns.size() * 99 / 100] / 1e3;
    state.counters["removing_worst_us"] = ns.back() / 1e3;
}

}  // namespace

BENCHMARK_CAPTURE(BM_FirstStepRemoving, top95_first5, "norvig_top95.txt", 5)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstStep, top95, "norvig_top95.txt")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstStep, top1465, "magictour_top1465.txt")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstStep, 17clue, "royle_17clue_first2000.txt")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rate, top95, "norvig_top95.txt")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rate, top1465, "magictour_top1465.txt")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rate, 17clue, "royle_17clue_first2000.txt")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
