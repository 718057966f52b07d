// SPDX-License-Identifier: MIT
// New puzzles by level (solve/make_puzzle.h): each of a run of seeds made alone, timed in
// the thread's CPU time; the median, the 95th percentile and the worst per level, and how
// many puzzles were made and rated to find one (median).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "solve/make_puzzle.h"

namespace {

using namespace solve;

double cpuMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_MakePuzzle(benchmark::State& state, Level level, int seeds) {
    std::vector<double> ms;
    std::vector<int> tries;
    for (auto _ : state) {
        ms.clear();
        tries.clear();
        for (int seed = 0; seed < seeds; ++seed) {
            double t0 = cpuMs();
            std::optional<MadePuzzle> made = makePuzzle(level, static_cast<std::uint64_t>(seed));
            ms.push_back(cpuMs() - t0);
            tries.push_back(made ? made->tries : 0);
        }
    }
    std::sort(ms.begin(), ms.end());
    std::sort(tries.begin(), tries.end());
    state.counters["puzzles"] = seeds;
    state.counters["make_median_ms"] = ms[ms.size() / 2];
    state.counters["make_p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["make_worst_ms"] = ms.back();
    state.counters["tries_median"] = tries[tries.size() / 2];
}

}  // namespace

BENCHMARK_CAPTURE(BM_MakePuzzle, easy, Level::Easy, 100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePuzzle, medium, Level::Medium, 100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePuzzle, hard, Level::Hard, 100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePuzzle, unfair, Level::Unfair, 40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePuzzle, extreme, Level::Extreme, 40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
