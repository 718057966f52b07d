// SPDX-License-Identifier: MIT
// The checker the fuzzer and the endurance run rely on: it passes boards the engine can
// reach and names each kind of broken board, so that a silent checker cannot hide a fault.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/support/wired_board.h"
#include "tools/forms_pair.h"
#include "tools/invariants.h"
#include "tools/replay.h"

namespace {

TEST(InvariantsTest, ReachableBoardsPass) {
    Replay replay(nullptr);
    EXPECT_EQ(boardFault(replay.board()), "");
    // A conflict, a rejected text, a failed drain: each failure path leaves a lawful board,
    // pending groups included.
    for (const char* line :
         {"text 1 1 5", "text 1 6 5", "text 5 5 3", "text 2 2 x", "text 1 1 ", "text 2 2 9",
          "text 5 3 9", "text 7 5 9", "text 8 8 9", "text 9 1 1"}) {
        std::string error;
        ASSERT_TRUE(replay.runLine(line, error)) << error;
        EXPECT_EQ(boardFault(replay.board()), "") << "after " << line;
    }
}

// The busy flag is only ever set inside a pass: the board's own write into a field sees it.
TEST(InvariantsTest, NamesAPassStillRunning) {
    struct Watch : TextFields::Listener {
        const Board* board = nullptr;
        std::string fault;
        void written(int, const char*) override { fault = boardFault(*board); }
    } watch;
    WiredBoard w(nullptr, Forms::Tuned, &watch);
    watch.board = &w.board;
    for (int c = 0; c < 8; ++c) {  // the pass of the eighth digit writes the ninth
        w.type(0, c, std::string(1, static_cast<char>('1' + c)));
    }
    EXPECT_NE(watch.fault.find("busy"), std::string::npos) << watch.fault;
    EXPECT_EQ(boardFault(w.board), "");
}

// Every scenario, line by line, on two sessions, one with the tuned routines and one with
// their plain forms (the player's removals among them): each line leaves a lawful board, and
// both write the same lines and hold the same board.
TEST(InvariantsTest, ScenariosRunAlikeInBothFormsAndLeaveLawfulBoards) {
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(XOLVIK_SCENARIOS_DIR)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        ++scripts;
        FormsPair pair;
        for (FormsPair::Side side : {FormsPair::Tuned, FormsPair::Plain}) {
            pair.replay(side).setDirectory(std::string(XOLVIK_SCENARIOS_DIR) + "/");
        }
        // Lines as the replay driver splits them: at LF, CR LF or a lone CR.
        std::ifstream file(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.erase(0, 3);
        }
        for (size_t cr; (cr = text.find('\r')) != std::string::npos;) {
            text.replace(cr, text.compare(cr, 2, "\r\n") == 0 ? 2 : 1, "\n");
        }
        std::istringstream in(text);
        std::string line;
        std::string name = entry.path().filename().string();
        for (int number = 1; std::getline(in, line); ++number) {
            bool malformed = false;
            pair.run([&](Replay& replay, FormsPair::Side side) {
                std::string error;
                malformed = !replay.runLine(line, error);
                EXPECT_EQ(boardFault(replay.board()), "")
                    << name << " line " << number << " (" << FormsPair::name(side) << ")";
            });
            ASSERT_EQ(pair.difference(), "") << name << " line " << number;
            if (malformed) {
                break;  // as the replay driver stops
            }
        }
    }
    EXPECT_GT(scripts, 0);
}

struct Breakage {
    const char* name;
    std::function<void(WiredBoard&)> brk;
    const char* fault;  // a part of the fault named
};

void PrintTo(const Breakage& b, std::ostream* os) {
    *os << b.name;
}

class InvariantsBreakTest : public testing::TestWithParam<Breakage> {};

TEST_P(InvariantsBreakTest, NamesTheFault) {
    WiredBoard w;
    GetParam().brk(w);
    std::string fault = boardFault(w.board);
    EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
}

void list(WiredBoard& w, Grp& g) {
    g.next = w.board.pass().listTop;
    w.board.pass().listTop = &g;
}

INSTANTIATE_TEST_SUITE_P(
    Breakages, InvariantsBreakTest,
    testing::Values(
        Breakage{"QuietLeftSet", [](WiredBoard& w) { w.board.pass().quiet = true; }, "quiet"},
        Breakage{"GroupListedTwice",
                 [](WiredBoard& w) {
                     list(w, w.group(0));
                     list(w, w.group(9));
                     w.group(0).next = &w.group(9);  // a cycle
                 },
                 "twice"},
        Breakage{"SnapshotGroupListed", [](WiredBoard& w) { list(w, w.snapshotGroup(18 + 4)); },
                 "not a live one"},
        Breakage{"UnlistedGroupLinked",
                 [](WiredBoard& w) { w.group(18 + 2).next = &w.group(18 + 3); },
                 "does not point to itself"},
        Breakage{"StateOutOfRange", [](WiredBoard& w) { w.cell(3, 4).stat = 3; }, "state"},
        Breakage{"DigitIndexOutOfRange", [](WiredBoard& w) { w.cell(0, 0).num = 9; },
                 "digit index"},
        Breakage{"TypedCellWithoutItsFlag",
                 [](WiredBoard& w) {
                     Cel& c = w.cell(8, 8);
                     c.stat = STAT_FIX;
                     c.num = 2;
                     c.flg[2] = false;
                 },
                 "its own flag"},
        Breakage{"FlagByteNotBool",
                 [](WiredBoard& w) {
                     unsigned char two = 2;
                     std::memcpy(&w.cell(2, 2).flg[5], &two, 1);
                 },
                 "flag byte"},
        Breakage{"CellLostAGroup", [](WiredBoard& w) { w.cell(6, 1).grp[2] = &w.group(18); },
                 "wiring"},
        Breakage{"GroupLostAMember",
                 [](WiredBoard& w) { w.group(9 + 5).cel[3] = &w.snapshotCell(3, 5); },
                 "lost a member"},
        Breakage{"RemovedCandidateBack",
                 [](WiredBoard& w) {
                     w.board.exclude(4, 4, 7);
                     w.cell(4, 4).flg[6] = true;
                 },
                 "the player removed"}),
    [](const testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

}  // namespace
