// SPDX-License-Identifier: MIT
// The hint (Ctrl+H): the first step of the step finder on the player's view (the position, its
// givens' solutions counted, the step found), for every puzzle of a collection entered at the
// lowest help level, one puzzle after another.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/puzzle_text.h"
#include "tools/puzzles.h"
#include "tools/replay.h"

namespace {

void BM_Hint(benchmark::State& state, const char* file) {
    std::string path = puzzles::dir() + "/" + file;
    std::vector<std::unique_ptr<Replay>> boards;
    for (const std::string& line : puzzles::read(path)) {
        std::optional<Puzzle> p = readPuzzle(line);
        if (!p) {
            continue;
        }
        auto replay = std::make_unique<Replay>(nullptr, false);
        std::string error;
        replay->runLine("level 0", error);
        replay->enterPuzzle(*p);
        boards.push_back(std::move(replay));
        if (boards.size() == 200) {
            break;  // enough for a spread, without a board per puzzle of the large files
        }
    }
    if (boards.empty()) {
        state.SkipWithError(("no puzzles in " + path).c_str());
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        StepHint hint = boards[next]->session().hint();
        benchmark::DoNotOptimize(hint);
        next = (next + 1) % boards.size();
    }
    // Microseconds a hint, on average.
    state.counters["us_per_hint"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["puzzles"] = static_cast<double>(boards.size());
}

BENCHMARK_CAPTURE(BM_Hint, top95, "norvig_top95.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hint, top1465, "magictour_top1465.txt")->Unit(benchmark::kMicrosecond);

}  // namespace
