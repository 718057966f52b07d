// The replay driver's script runner when the script cannot be read or the effects cannot be
// written: one line on the error stream, the status, and no line run after the failure.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <streambuf>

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
