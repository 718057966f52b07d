// SPDX-License-Identifier: MIT
// New puzzles by level (solve/make_puzzle.h): one solution and the level asked for, the same
// puzzle for the same seed whichever thread makes it, a stop request honoured, the replay
// command's line and its refusals; and the solution search it stands on, held to the board's
// solution counter over the collections.
#include <gtest/gtest.h>

#include <array>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "solve/make_puzzle.h"
#include "solve/solution_count.h"
#include "solve/solution_search.h"
#include "solve/techniques.h"
#include "tools/puzzles.h"

namespace {

using namespace solve;

std::string text(const Digits& digits) {
    std::string s;
    for (std::uint8_t d : digits) {
        s += d ? static_cast<char>('0' + d) : '.';
    }
    return s;
}

class MakePuzzleLevel : public testing::TestWithParam<Level> {};

// Three seeds of each level: one solution, rated at the level asked for, symmetric about
// the centre, and the same puzzle again from the same seed.
TEST_P(MakePuzzleLevel, OneSolutionAtTheLevelAskedForAndTheSameForTheSameSeed) {
    for (std::uint64_t seed : {0ull, 1ull, 977ull}) {
        std::optional<MadePuzzle> made = makePuzzle(GetParam(), seed);
        ASSERT_TRUE(made);
        EXPECT_EQ(countSolutions(made->givens), 1) << text(made->givens);
        EXPECT_EQ(made->rating.level, GetParam()) << text(made->givens);
        EXPECT_TRUE(made->rating.solved);
        EXPECT_GE(made->tries, 1);
        for (int c = 0; c < 81; ++c) {
            EXPECT_EQ(made->givens[static_cast<size_t>(c)] != 0,
                      made->givens[static_cast<size_t>(80 - c)] != 0);
        }
        std::array<bool, 81> given{};
        for (int c = 0; c < 81; ++c) {
            given[static_cast<size_t>(c)] = made->givens[static_cast<size_t>(c)] != 0;
        }
        Position p = positionOf(made->givens, given);
        p.unique = true;
        Rating again = rate(p);
        EXPECT_EQ(again.level, made->rating.level);
        EXPECT_EQ(again.score, made->rating.score);
        std::optional<MadePuzzle> twice = makePuzzle(GetParam(), seed);
        ASSERT_TRUE(twice);
        EXPECT_EQ(text(twice->givens), text(made->givens));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MakePuzzleLevel,
                         testing::Values(Level::Easy, Level::Medium, Level::Hard, Level::Unfair,
                                         Level::Extreme),
                         [](const auto& info) { return std::string(levelName(info.param)); });

// Four threads at once make what one thread makes alone, seed for seed.
TEST(MakePuzzle, ThreadsSideBySideMakeTheSamePuzzles) {
    std::vector<std::string> alone;
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
        alone.push_back(text(makePuzzle(Level::Unfair, seed)->givens));
    }
    std::vector<std::string> together(4);
    std::vector<std::thread> threads;
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
        threads.emplace_back(
            [&, seed] { together[seed] = text(makePuzzle(Level::Unfair, seed)->givens); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(together, alone);
}

TEST(MakePuzzle, StopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(makePuzzle(Level::Extreme, 5, stop.get_token()));
    std::string error;
    EXPECT_FALSE(newCommand("extreme 5", error, stop.get_token()));
    EXPECT_EQ(error, "stopped");
}

TEST(MakePuzzle, SeedsGiveDifferentPuzzles) {
    EXPECT_NE(text(makePuzzle(Level::Easy, 1)->givens), text(makePuzzle(Level::Easy, 2)->givens));
}

struct NewRow {
    const char* name;
    const char* words;
    const char* error;  // "" when the command runs
};

class NewCommandWords : public testing::TestWithParam<NewRow> {};

TEST_P(NewCommandWords, RunsOrRefusesWithItsReason) {
    std::string error;
    std::optional<NewCommand> made = newCommand(GetParam().words, error);
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(made.has_value(), *GetParam().error == 0);
    if (made) {
        // "new LEVEL SEED: PUZZLE SCORE HARDEST\n"
        std::string head = std::string("new ") + GetParam().words + ": ";
        ASSERT_EQ(made->line.substr(0, head.size()), head);
        EXPECT_EQ(made->line.substr(head.size(), 81), text(made->puzzle.givens));
        EXPECT_EQ(
            made->line.substr(head.size() + 81),
            " " + std::to_string(made->puzzle.rating.score) + " " +
                std::string(techniques()[static_cast<size_t>(made->puzzle.rating.hardest)].id) +
                "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NewCommandWords,
    testing::Values(NewRow{"hard", "hard 42", ""},
                    NewRow{"largest_seed", "easy 18446744073709551615", ""},
                    NewRow{"nothing", "", "'new' expects LEVEL SEED"},
                    NewRow{"no_seed", "hard", "'new' expects LEVEL SEED"},
                    NewRow{"three_words", "hard 1 2", "'new' expects LEVEL SEED"},
                    NewRow{"qqwing_name", "expert 1", "unknown level 'expert'"},
                    NewRow{"capital", "Hard 1", "unknown level 'Hard'"},
                    NewRow{"negative", "hard -1", "'-1' is not a seed 0-18446744073709551615"},
                    NewRow{"too_large", "hard 18446744073709551616",
                           "'18446744073709551616' is not a seed 0-18446744073709551615"},
                    NewRow{"letters", "hard 12ab", "'12ab' is not a seed 0-18446744073709551615"},
                    NewRow{"empty_seed", "hard ", "'' is not a seed 0-18446744073709551615"}),
    [](const auto& info) { return info.param.name; });

// The solution search counts what the board's solution counter counts (up to two), and finds
// the same solution, over the first hundred puzzles of each collection (twenty under the
// sanitizers, where a search without singles is slow), each whole and with a given taken
// away (often more than one solution then).
TEST(SolutionSearch, AgreesWithTheBoardsCounter) {
#ifdef __SANITIZE_ADDRESS__
    constexpr size_t kPuzzles = 20;
#else
    constexpr size_t kPuzzles = 100;
#endif
    int compared = 0;
    for (const char* file :
         {"norvig_top95.txt", "magictour_top1465.txt", "royle_17clue_first2000.txt"}) {
        std::vector<std::string> lines = puzzles::read(puzzles::repositoryDir() + "/" + file);
        ASSERT_FALSE(lines.empty());
        for (size_t i = 0; i < lines.size() && i < kPuzzles; ++i) {
            Digits digits{};
            for (int c = 0; c < 81; ++c) {
                digits[static_cast<size_t>(c)] =
                    lines[i][static_cast<size_t>(c)] == '.'
                        ? 0
                        : static_cast<std::uint8_t>(lines[i][static_cast<size_t>(c)] - '0');
            }
            for (int drop = -1; drop < 81; drop += 40) {
                Digits g = digits;
                if (drop >= 0) {
                    for (int c = drop; c < 81; ++c) {
                        if (g[static_cast<size_t>(c)]) {
                            g[static_cast<size_t>(c)] = 0;
                            break;
                        }
                    }
                }
                Puzzle board = g;
                Puzzle theirs{};
                Digits ours{};
                int n = countSolutions(board, &theirs);
                ASSERT_EQ(countSolutionsUpTo(g, 2, &ours), n) << lines[i];
                if (n == 1) {
                    EXPECT_EQ(text(ours), text(theirs));
                }
                ++compared;
            }
        }
    }
    RecordProperty("grids_compared", compared);
}

TEST(SolutionSearch, RepeatsHaveNoSolutionAndRandomGridsAreWhole) {
    Digits twice{};
    twice[0] = 5;
    twice[8] = 5;
    EXPECT_EQ(countSolutionsUpTo(twice, 2), 0);
    Random random(7);
    for (int k = 0; k < 20; ++k) {
        Digits grid = randomSolution(random);
        EXPECT_EQ(countSolutions(grid), 1) << text(grid);
    }
}

}  // namespace
