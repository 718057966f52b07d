// The replay driver's script runner when the script cannot be read or the effects cannot be
// written: one line on the error stream, the status, and no line run after the failure; and
// whole puzzles entered through it.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

#include "board/board_puzzle.h"
#include "board/puzzle_text.h"
#include "tools/replay.h"

namespace {

// An output that takes nothing: every write fails, as on a full disk.
class RefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

}  // namespace

TEST(ReplayScript, UnreadableScriptIsAnInputError) {
    std::ifstream directory(".", std::ios::binary);
    ASSERT_TRUE(directory.is_open());
    std::ostringstream out;
    std::ostringstream err;
    Replay replay(&out);
    EXPECT_EQ(replay.runScript(directory, err), 2);
    EXPECT_EQ(err.str(), "cannot read the script: Is a directory\n");
}

TEST(ReplayScript, FailedOutputStopsTheScript) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::istringstream script("text 1 1 5\ntext 1 2 6\n");
    std::ostringstream err;
    Replay replay(&out);
    EXPECT_EQ(replay.runScript(script, err), 1);
    EXPECT_EQ(err.str().rfind("cannot write the output", 0), 0u) << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
    EXPECT_EQ(replay.board().m_cel[0][0].stat, STAT_FIX);
    EXPECT_EQ(replay.board().m_cel[0][1].stat, STAT_EMPTY) << "a line ran after the failure";
}

// A round trip of the three collections: each puzzle read, entered given by given through the
// change pass, and its typed digits written back give its line again (blanks as '.').
class RoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, EnteredPuzzleCopiesBackAsItsLine) {
    std::ifstream file(GetParam());
    ASSERT_TRUE(file.is_open()) << GetParam();
    Replay replay(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    const int every = 20;  // a pass is ten times slower under the sanitizers
#else
    const int every = 1;
#endif
    std::string line;
    int puzzles = 0;
    while (std::getline(file, line)) {
        std::optional<Puzzle> puzzle = line.starts_with('#') ? std::nullopt : readPuzzle(line);
        if (!puzzle || puzzles++ % every != 0) {
            continue;
        }
        replay.enterPuzzle(*puzzle);
        ASSERT_EQ(writePuzzle(typedDigits(replay.board())), writePuzzle(*puzzle)) << line;
    }
    EXPECT_GE(puzzles, 95);
}

INSTANTIATE_TEST_SUITE_P(Collections, RoundTrip,
                         ::testing::Values("norvig_top95.txt", "magictour_top1465.txt",
                                           "royle_17clue_first2000.txt"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('_'));
                         });
