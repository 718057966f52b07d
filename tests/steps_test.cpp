// SPDX-License-Identifier: MIT
// The step finder's library on its own: the grid command's reader, step lines and sentences,
// the first step against every step of each technique, and the rating's levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "solve/fish.h"
#include "solve/rating.h"
#include "solve/step_commands.h"
#include "solve/step_finder.h"
#include "solve/techniques.h"

namespace {

using namespace solve;

const char kSolved[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

Position positionOfText(const std::string& words) {
    std::string error;
    std::optional<GridCommand> g = readGridCommand(words, error);
    EXPECT_TRUE(g) << error;
    return g ? positionOf(g->digits, g->given, g->removed) : Position{};
}

struct GridRow {
    const char* name;
    std::string words;
    const char* error;  // "" when the grid is read
};

void PrintTo(const GridRow& row, std::ostream* out) {
    *out << row.name;
}

class GridCommandRead : public testing::TestWithParam<GridRow> {};

TEST_P(GridCommandRead, ReadsOrRefusesWithItsReason) {
    std::string error;
    std::optional<GridCommand> g = readGridCommand(GetParam().words, error);
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(g.has_value(), *GetParam().error == 0);
}

const std::string kOpen(81, '.');

INSTANTIATE_TEST_SUITE_P(
    Rows, GridCommandRead,
    testing::Values(GridRow{"open_grid", kOpen, ""}, GridRow{"zeros", std::string(81, '0'), ""},
                    GridRow{"own_digits", "+5+3" + std::string(79, '.'), ""},
                    GridRow{"removals", kOpen + " 111 999 523", ""},
                    GridRow{"nothing", "", "expected 'grid G [D ...]'"},
                    GridRow{"short", std::string(80, '.'), "the grid holds 80 cells, not 81"},
                    GridRow{"long", std::string(82, '.'), "the grid holds 82 cells, not 81"},
                    GridRow{"plus_dot", "+." + std::string(80, '.'),
                            "'+' at character 1 of the grid is not followed by a digit 1-9"},
                    GridRow{"plus_zero", "+0" + std::string(80, '.'),
                            "'+' at character 1 of the grid is not followed by a digit 1-9"},
                    GridRow{"plus_at_end", std::string(81, '.') + "+",
                            "'+' at character 82 of the grid is not followed by a digit 1-9"},
                    GridRow{"letter", "x" + std::string(80, '.'),
                            "'x' at character 1 of the grid is neither a digit, '.' nor '+'"},
                    GridRow{"control", "\x01" + std::string(80, '.'),
                            "'\\x01' at character 1 of the grid is neither a digit, '.' nor '+'"},
                    GridRow{"removal_zero", kOpen + " 011",
                            "'011' is not a removal drc (digit, row, column, each 1-9)"},
                    GridRow{"removal_short", kOpen + " 11",
                            "'11' is not a removal drc (digit, row, column, each 1-9)"},
                    GridRow{"two_spaces", kOpen + "  111",
                            "'' is not a removal drc (digit, row, column, each 1-9)"}),
    [](const auto& info) { return info.param.name; });

TEST(GridCommand, GivensOwnDigitsAndRemovals) {
    std::string words = "5+3" + std::string(79, '.') + " 212 412";
    Position p = positionOfText(words);
    EXPECT_EQ(p.digit[0], 5);
    EXPECT_TRUE(p.given[0]);
    EXPECT_EQ(p.digit[1], 3);
    EXPECT_FALSE(p.given[1]);
    // [1,2] holds a digit: the removals there do nothing; [1,3] keeps 1 2 4 6 7 8 9.
    EXPECT_EQ(p.candidates[1], 0);
    EXPECT_EQ(p.candidates[2], 0x1FF & ~0b10100);
}

TEST(StepText, LineAndSentences) {
    std::string open = kSolved;
    open[0] = '.';
    Position p = positionOfText(open);
    std::optional<Step> s = firstStep(p);
    ASSERT_TRUE(s);
    EXPECT_EQ(stepLine(*s), "step full-house 5: r1c1=5\n");
    EXPECT_EQ(s->english, "Full house in row 1 at [1,1]: 5 goes in [1,1]");
    EXPECT_EQ(s->japanese, "フルハウス (行 1 の [1,1]): [1,1] は 5");
}

TEST(StepText, TokensInReadingOrderPlacementsAmongEliminations) {
    Step s;
    s.technique = 0;
    s.digits = 0b110;
    s.eliminations = {{3, 2}, {10, 3}};
    s.placements = {{3, 1}, {40, 9}};
    EXPECT_EQ(stepLine(s), "step full-house 23: r1c4=1 r1c4<>2 r2c2<>3 r5c5=9\n");
}

// The first step is the first instance of the first technique (in the table's order) that has
// one, on every position of a path through a hard puzzle.
TEST(FirstStep, IsTheFirstOfTheFirstTechniqueWithSteps) {
    Position p = positionOfText(
        "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......");
    int count = static_cast<int>(techniques().size());
    for (int n = 0; n < 200; ++n) {
        std::optional<Step> first = firstStep(p);
        std::optional<Step> expected;
        for (int t = 0; t < count && !expected; ++t) {
            std::vector<Step> all = allSteps(p, t);
            if (!all.empty()) {
                expected = all.front();
            }
        }
        ASSERT_EQ(first.has_value(), expected.has_value());
        if (!first) {
            break;
        }
        EXPECT_EQ(first->technique, expected->technique);
        EXPECT_EQ(first->english, expected->english);
        apply(p, *first);
    }
    EXPECT_TRUE(full(p));
}

// The first step that removes a candidate: the first technique in the catalogue's order whose
// steps remove it, not the first step of all; none when no technique does.
struct RemovingRow {
    const char* name;
    std::string grid;  // as `grid` reads it
    Candidate candidate;
    const char* line;  // the step's line, "" for none
};

void PrintTo(const RemovingRow& row, std::ostream* out) {
    *out << row.name;
}

class FirstStepRemoving : public testing::TestWithParam<RemovingRow> {};

TEST_P(FirstStepRemoving, FirstTechniqueThatRemovesIt) {
    std::optional<Step> step =
        firstStepRemoving(positionOfText(GetParam().grid), GetParam().candidate);
    EXPECT_EQ(step ? stepLine(*step) : "", GetParam().line);
}

// [3,2] and [3,8] hold 4 7 alone: a naked pair in row 3.
const std::string kNakedPair = kOpen + " 132 232 332 532 632 832 932 138 238 338 538 638 838 938";
// A hard puzzle's givens: its first step is a hidden single, then come a locked triple and
// locked candidates.
const std::string kHard =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// kSolved with a box's nine cells open: one hidden single after another.
const std::string kOpenBox =
    "...678912...195348...342567859761423426853791713924856961537284287419635345286179";

INSTANTIATE_TEST_SUITE_P(
    Rows, FirstStepRemoving,
    testing::Values(
        RemovingRow{"naked_pair",
                    kNakedPair,
                    {20, 4},
                    "step naked-pair 47: r3c1<>4 r3c1<>7 r3c3<>4 r3c3<>7 r3c4<>4 r3c4<>7 r3c5<>4 "
                    "r3c5<>7 r3c6<>4 r3c6<>7 r3c7<>4 r3c7<>7 r3c9<>4 r3c9<>7\n"},
        // Locked candidates remove it too, but come later in the catalogue.
        RemovingRow{"earlier_technique",
                    kHard,
                    {60, 2},
                    "step locked-triple 289: r7c5<>9 r7c7<>2 r7c7<>9 r7c9<>2 r7c9<>8 r7c9<>9 "
                    "r8c2<>8 r8c2<>9 r8c3<>8 r8c3<>9 r9c2<>8 r9c2<>9\n"},
        // The technique's third step, the first to remove it.
        RemovingRow{
            "later_step", kHard, {14, 6}, "step locked-candidates-1 6: r1c6<>6 r2c6<>6 r3c6<>6\n"},
        // The solution's digit: no sound step removes it, every technique searched through.
        RemovingRow{"solution_digit", kOpenBox, {0, 5}, ""},
        RemovingRow{"no_candidate", kNakedPair, {19, 9}, ""},
        RemovingRow{"a_digit_there", kOpenBox, {3, 6}, ""}),
    [](const auto& info) { return info.param.name; });

// The same as looking through every step of every technique in order, on the candidates of a
// row of a hard puzzle's givens (each search ends at the first step that removes the candidate).
TEST(FirstStepRemoving, AsEveryStepOfEveryTechniqueInOrder) {
    Position p = positionOfText(kHard);
    p.unique = true;
    std::vector<int> wanted;
    for (int t = 0; t < static_cast<int>(techniques().size()); ++t) {
        if (!techniques()[static_cast<size_t>(t)].stepsOnly) {
            wanted.push_back(t);
        }
    }
    std::vector<std::vector<Step>> all = allStepsOf(p, wanted);
    int removed = 0;
    for (int cell = 54; cell < 63; ++cell) {
        for (int d = 1; d <= 9; ++d) {
            if (!(p.candidates[cell] & (1 << (d - 1)))) {
                continue;
            }
            Candidate c{static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(d)};
            std::string expected;
            for (size_t t = 0; t < all.size() && expected.empty(); ++t) {
                for (const Step& s : all[t]) {
                    if (std::find(s.eliminations.begin(), s.eliminations.end(), c) !=
                        s.eliminations.end()) {
                        expected = stepLine(s);
                        break;
                    }
                }
            }
            std::optional<Step> got = firstStepRemoving(p, c);
            EXPECT_EQ(got ? stepLine(*got) : "", expected) << "r7c" << cell - 53 << " " << d;
            removed += got.has_value();
        }
    }
    EXPECT_GT(removed, 3);
}

TEST(Rating, LevelRaisedWhileTheScorePassesItsBound) {
    EXPECT_EQ(ratedLevel(Level::Easy, 800), Level::Easy);
    EXPECT_EQ(ratedLevel(Level::Easy, 801), Level::Medium);
    EXPECT_EQ(ratedLevel(Level::Easy, 1001), Level::Hard);
    EXPECT_EQ(ratedLevel(Level::Medium, 1600), Level::Hard);
    EXPECT_EQ(ratedLevel(Level::Hard, 1601), Level::Unfair);
    EXPECT_EQ(ratedLevel(Level::Unfair, 1801), Level::Extreme);
    EXPECT_EQ(ratedLevel(Level::Easy, 5000), Level::Extreme);
    EXPECT_EQ(ratedLevel(Level::Extreme, 0), Level::Extreme);
}

TEST(Rating, CommandTexts) {
    std::string open = kSolved;
    open[0] = '.';
    Position p = positionOfText(open);
    EXPECT_EQ(rateCommand(p, 1), "rate easy 4 full-house\n");
    EXPECT_EQ(rateCommand(p, 2), "rate none\n");
    EXPECT_EQ(rateCommand(p, 0), "rate none\n");
    EXPECT_EQ(rateCommand(positionOfText(kSolved), 1), "rate easy 0 none\n");
    EXPECT_EQ(pathCommand(p), "step full-house 5: r1c1=5\npath solved 1 4 easy\n");
    EXPECT_TRUE(full(p));
}

#ifndef STEPS_ODD_ROUNDS
#define STEPS_ODD_ROUNDS 60
#endif
constexpr int kOddRounds = STEPS_ODD_ROUNDS;

// Odd positions (digits that repeat, cells left without candidates, the solution's digits
// removed) neither crash nor hang the finders: every technique lists its steps, the path ends,
// and the fish search still finds what its plain form finds. 60 positions (10 under the
// sanitizers).
TEST(StepFinder, OddPositionsNeitherCrashNorHang) {
    std::mt19937 random(20240617);
    const char* fish[3][3] = {{"x-wing", "finned-x-wing", "sashimi-x-wing"},
                              {"swordfish", "finned-swordfish", "sashimi-swordfish"},
                              {"jellyfish", "finned-jellyfish", "sashimi-jellyfish"}};
    for (int round = 0; round < kOddRounds; ++round) {
        Digits digits{};
        std::array<bool, 81> given{};
        int placed = static_cast<int>(random() % 40);
        for (int k = 0; k < placed; ++k) {
            int c = static_cast<int>(random() % 81);
            digits[c] = static_cast<std::uint8_t>(1 + random() % 9);
            given[c] = random() % 2;
        }
        std::vector<Candidate> removed;
        int removals = static_cast<int>(random() % 120);
        for (int k = 0; k < removals; ++k) {
            removed.push_back({static_cast<std::uint8_t>(random() % 81),
                               static_cast<std::uint8_t>(1 + random() % 9)});
        }
        Position p = positionOf(digits, given, removed);
        p.unique = random() % 2;
        for (int t = 0; t < static_cast<int>(techniques().size()); ++t) {
            for (const Step& s : allSteps(p, t)) {
                EXPECT_FALSE(s.eliminations.empty() && s.placements.empty());
            }
        }
        Grid grid(p);
        for (int n = 2; n <= 4; ++n) {
            std::vector<FishFound> plain = plainFish(grid, n);
            for (int kind = 0; kind < 3; ++kind) {
                std::set<std::vector<Candidate>> want;
                for (const FishFound& f : plain) {
                    std::vector<Candidate> e;
                    for (int c : f.eliminations) {
                        e.push_back(
                            {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(f.digit)});
                    }
                    if (static_cast<int>(f.kind) == kind) {
                        want.insert(e);
                    }
                }
                std::set<std::vector<Candidate>> got;
                for (const Step& s : allSteps(p, techniqueIndex(fish[n - 2][kind]))) {
                    got.insert(s.eliminations);
                }
                EXPECT_EQ(got, want) << fish[n - 2][kind] << " in round " << round;
            }
        }
        Rating r = rate(p);
        EXPECT_LE(r.steps, 81 * 10);
    }
}

}  // namespace
