// SPDX-License-Identifier: MIT
// The step finder is sound: on every position of the path that first steps take through each
// puzzle of the collections, no step of any technique eliminates the solution's digit or
// places another, checked against the puzzle's one solution (of the look-ahead, whose every
// instance would cost a trial of every candidate, the first). The chains, almost locked sets
// and forcing techniques (from Sue de Coq on in the table), which list hundreds of instances
// where simpler steps are still open and search the whole grid for each list, are checked on
// the positions where the path needs them: where the first step is one of them (or none is
// found), every instance of each. Under the sanitizers every STEPS_SOUND_STRIDE-th puzzle only
// (1 otherwise: all), and there every STEPS_SOUND_CHAINS_STRIDE-th of those positions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "solve/als.h"
#include "solve/finder.h"
#include "solve/fish.h"
#include "solve/solution_count.h"
#include "solve/step_finder.h"
#include "solve/techniques.h"
#include "tools/puzzles.h"

#ifndef STEPS_SOUND_STRIDE
#define STEPS_SOUND_STRIDE 1
#endif
// Of the positions where the path needs the chains, ALS and forcing techniques, every
// STEPS_SOUND_CHAINS_STRIDE-th of a path (1: all).
#ifndef STEPS_SOUND_CHAINS_STRIDE
#define STEPS_SOUND_CHAINS_STRIDE 1
#endif

namespace {

using namespace solve;

// The first wrong conclusion of `step`, or "".
std::string wrong(const Step& step, const Digits& solution) {
    for (const Candidate& c : step.eliminations) {
        if (solution[c.cell] == c.digit) {
            return "eliminates the solution's " + std::to_string(c.digit) + " at cell " +
                   std::to_string(c.cell);
        }
    }
    for (const Candidate& c : step.placements) {
        if (solution[c.cell] != c.digit) {
            return "places " + std::to_string(c.digit) + " at cell " + std::to_string(c.cell);
        }
    }
    return "";
}

std::string text(const Position& p) {
    std::string s;
    for (int c = 0; c < 81; ++c) {
        s += p.digit[c] ? static_cast<char>('0' + p.digit[c]) : '.';
    }
    return s;
}

struct Collection {
    const char* name;
    const char* file;
};

void PrintTo(const Collection& c, std::ostream* out) {
    *out << c.file;
}

class StepsSound : public testing::TestWithParam<Collection> {};

TEST_P(StepsSound, EveryStepOnEveryPositionOfThePaths) {
    std::vector<std::string> lines =
        puzzles::read(puzzles::repositoryDir() + "/" + GetParam().file);
    ASSERT_FALSE(lines.empty());
    int count = static_cast<int>(techniques().size());
    int lookAhead = techniqueIndex("look-ahead");
    int chains = techniqueIndex("sue-de-coq");
    int checked = 0;
    for (size_t i = 0; i < lines.size(); i += STEPS_SOUND_STRIDE) {
        Digits givens{};
        std::array<bool, 81> given{};
        for (int c = 0; c < 81; ++c) {
            givens[c] = lines[i][c] == '.' ? 0 : static_cast<std::uint8_t>(lines[i][c] - '0');
            given[c] = givens[c] != 0;
        }
        Digits solution{};
        ASSERT_EQ(countSolutions(givens, &solution), 1) << lines[i];
        Position p = positionOf(givens, given);
        p.unique = true;
        int needing = 0;
        for (int guard = 0; guard < 810; ++guard) {
            std::optional<Step> first = firstStep(p);
            bool needsChains = (!first || first->technique >= chains) &&
                               needing++ % STEPS_SOUND_CHAINS_STRIDE == 0;
            std::vector<int> listed;
            for (int t = 0; t < count; ++t) {
                if (t != lookAhead && (t < chains || needsChains)) {
                    listed.push_back(t);
                }
            }
            std::vector<std::vector<Step>> steps = allStepsOf(p, listed);
            listed.push_back(lookAhead);
            steps.emplace_back();
            if (std::optional<Step> s = firstStepOf(p, lookAhead)) {
                steps.back().push_back(*s);
            }
            for (size_t k = 0; k < listed.size(); ++k) {
                for (const Step& s : steps[k]) {
                    std::string why = wrong(s, solution);
                    ASSERT_EQ(why, "") << techniques()[listed[k]].id << ": " << s.english
                                       << "\npuzzle " << lines[i] << "\nposition " << text(p);
                    ++checked;
                }
            }
            if (!first) {
                break;
            }
            apply(p, *first);
        }
    }
    RecordProperty("steps_checked", checked);
}

// The fish search (from the fins' box) finds what the plain form (every base and cover
// line) finds, on every position of the paths through every fifth puzzle of top95 (every
// fortieth under the sanitizers): the same eliminations for each size and kind.
TEST(FishSearch, AgreesWithItsPlainForm) {
    std::vector<std::string> lines = puzzles::read(puzzles::repositoryDir() + "/norvig_top95.txt");
    ASSERT_FALSE(lines.empty());
    const char* ids[3][3] = {{"x-wing", "finned-x-wing", "sashimi-x-wing"},
                             {"swordfish", "finned-swordfish", "sashimi-swordfish"},
                             {"jellyfish", "finned-jellyfish", "sashimi-jellyfish"}};
    int compared = 0;
    constexpr size_t kStride = STEPS_SOUND_STRIDE > 1 ? 40 : 5;
    for (size_t i = 0; i < lines.size(); i += kStride) {
        Digits givens{};
        std::array<bool, 81> given{};
        for (int c = 0; c < 81; ++c) {
            givens[c] = lines[i][c] == '.' ? 0 : static_cast<std::uint8_t>(lines[i][c] - '0');
            given[c] = givens[c] != 0;
        }
        Position p = positionOf(givens, given);
        p.unique = true;
        for (std::optional<Step> first; (first = firstStep(p)); apply(p, *first)) {
            Grid grid(p);
            for (int n = 2; n <= 4; ++n) {
                std::vector<FishFound> plain = plainFish(grid, n);
                for (int kind = 0; kind < 3; ++kind) {
                    // Each distinct set of eliminations once, in order.
                    std::set<std::vector<Candidate>> want;
                    for (const FishFound& f : plain) {
                        if (static_cast<int>(f.kind) != kind) {
                            continue;
                        }
                        std::vector<Candidate> e;
                        for (int c : f.eliminations) {
                            e.push_back(
                                {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(f.digit)});
                        }
                        want.insert(e);
                    }
                    std::set<std::vector<Candidate>> got;
                    for (const Step& s : allSteps(p, techniqueIndex(ids[n - 2][kind]))) {
                        got.insert(s.eliminations);
                    }
                    ASSERT_EQ(got, want) << ids[n - 2][kind] << " on " << text(p);
                    ++compared;
                }
            }
        }
    }
    RecordProperty("positions_compared", compared / 9);
}

// The positions of the paths through every fifth puzzle of top95 (every fortieth under the
// sanitizers).
std::vector<Position> top95Positions() {
    std::vector<std::string> lines = puzzles::read(puzzles::repositoryDir() + "/norvig_top95.txt");
    std::vector<Position> out;
    constexpr size_t kStride = STEPS_SOUND_STRIDE > 1 ? 40 : 5;
    for (size_t i = 0; i < lines.size(); i += kStride) {
        Digits givens{};
        std::array<bool, 81> given{};
        for (int c = 0; c < 81; ++c) {
            givens[c] = lines[i][c] == '.' ? 0 : static_cast<std::uint8_t>(lines[i][c] - '0');
            given[c] = givens[c] != 0;
        }
        Position p = positionOf(givens, given);
        p.unique = true;
        for (std::optional<Step> first; (first = firstStep(p)); apply(p, *first)) {
            out.push_back(p);
        }
    }
    return out;
}

// The links between almost locked sets, found through an index of each digit's first cell,
// are the plain form's: every pair of sets, their restricted common digits.
TEST(AlsLinks, AgreeWithEveryPairOfSets) {
    std::vector<Position> positions = top95Positions();
    ASSERT_FALSE(positions.empty());
    for (const Position& p : positions) {
        Grid grid(p);
        AlsLinks links(grid);
        for (size_t i = 0; i < links.sets.size(); ++i) {
            std::vector<std::pair<int, std::uint16_t>> plain;
            for (size_t j = 0; j < links.sets.size(); ++j) {
                if (std::uint16_t rc = restrictedCommons(links.sets[i], links.sets[j])) {
                    plain.push_back({static_cast<int>(j), rc});
                }
            }
            ASSERT_EQ(links.links[i], plain) << "set " << i << " on " << text(p);
        }
    }
    RecordProperty("positions_compared", static_cast<int>(positions.size()));
}

// A forcing net from a candidate assumed set follows the singles that the look-ahead's trial
// follows: where no single is open (as wherever the path reaches either), the net's
// contradictions take away exactly what the look-ahead takes away. (Where singles are open,
// the trial takes them too, the net only those its assumption opens.)
TEST(ForcingNet, ContradictsWhereTheLookAheadDoes) {
    std::vector<Position> positions = top95Positions();
    ASSERT_FALSE(positions.empty());
    int net = techniqueIndex("forcing-net-contradiction");
    int lookAhead = techniqueIndex("look-ahead");
    int singles = techniqueIndex("hidden-single");
    int compared = 0;
    for (const Position& p : positions) {
        if (firstStep(p)->technique <= singles) {
            continue;
        }
        ++compared;
        std::set<Candidate> fromNet;
        for (const Step& s : allSteps(p, net)) {
            fromNet.insert(s.eliminations.begin(), s.eliminations.end());
        }
        std::set<Candidate> fromTrials;
        for (const Step& s : allSteps(p, lookAhead)) {
            fromTrials.insert(s.eliminations.begin(), s.eliminations.end());
        }
        ASSERT_EQ(fromNet, fromTrials) << text(p);
    }
    RecordProperty("positions_compared", compared);
}

INSTANTIATE_TEST_SUITE_P(Collections, StepsSound,
                         testing::Values(Collection{"top95", "norvig_top95.txt"},
                                         Collection{"top1465", "magictour_top1465.txt"},
                                         Collection{"clue17", "royle_17clue_first2000.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
