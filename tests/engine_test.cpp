// Cells and groups on a wired board, driven directly, with every effect recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "tools/replay.h"

namespace {

class EngineTest : public ::testing::Test {
protected:
    std::ostringstream out;
    Replay replay{&out};
    Board& b = replay.board();

    Cel& cel(int row, int col) { return b.m_cel[row - 1][col - 1]; }
    std::string pending() {
        std::ostringstream d;
        replay.dump(d);
        std::string s = d.str();
        return s.substr(s.rfind("pending"));
    }
    std::string effects() {
        std::string s = out.str();
        out.str("");
        return s;
    }
};

TEST_F(EngineTest, NumFixOnFreshBoardListsEveryTouchedGroupOnce) {
    g_busy = 1;  // the writes' change notifications come back as nested passes
    ASSERT_EQ(cel(1, 1).numFix(4), 0);
    EXPECT_EQ(cel(1, 1).stat, STAT_CALC);
    int neighbours = 0;
    for (auto& line : b.m_cel) {
        for (Cel& c : line) {
            bool seen = c.row == 1 || c.col == 1 || (c.row <= 3 && c.col <= 3);
            neighbours += seen && &c != &cel(1, 1);
            EXPECT_EQ(c.flg[4], !seen || &c == &cel(1, 1)) << c.row << ',' << c.col;
        }
    }
    EXPECT_EQ(neighbours, 20);
    EXPECT_EQ(pending(),
              "pending L9 L8 B7 L7 L6 L5 B4 L4 L3 R1 L2 R9 R8 B3 R7 R6 R5 B2 R4 R3 B1 R2 L1\n");
    effects();
    EXPECT_EQ(Grp::checkFlgAll(), 0);
    EXPECT_EQ(effects(), "");
    EXPECT_EQ(pending(), "pending\n");
    for (Grp* groups : {b.m_grpL, b.m_grpR, b.m_grpB}) {
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(groups[i].next, &groups[i]);
        }
    }
    g_busy = 0;
}

struct ClrFlgCase {
    const char* name;
    int stat;
    int num;
    const char* flags;  // the digits whose flag is set
    int n;              // digit index removed
    int result;
    const char* flagsAfter;
};

std::string flagsOf(const Cel& c) {
    std::string s;
    for (int i = 0; i < 9; ++i) {
        if (c.flg[i]) {
            s += static_cast<char>('1' + i);
        }
    }
    return s;
}

class ClrFlgTest : public EngineTest, public ::testing::WithParamInterface<ClrFlgCase> {};

TEST_P(ClrFlgTest, RemovesOnlyFromEmptyCells) {
    const ClrFlgCase& k = GetParam();
    Cel& c = cel(5, 5);
    c.stat = k.stat;
    c.num = k.num;
    for (int i = 0; i < 9; ++i) {
        c.flg[i] = std::string(k.flags).find(static_cast<char>('1' + i)) != std::string::npos;
    }
    g_busy = 1;
    EXPECT_EQ(c.clrFlg(k.n), k.result);
    g_busy = 0;
    EXPECT_EQ(flagsOf(c), k.flagsAfter);
    EXPECT_EQ(c.stat,
              k.stat == STAT_EMPTY && std::string(k.flagsAfter).size() == 1 ? STAT_CALC : k.stat);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClrFlgTest,
    ::testing::Values(ClrFlgCase{"FlagNotSet", STAT_EMPTY, NUM_NONE, "12", 5, 0, "12"},
                      ClrFlgCase{"EmptyKeepsTwo", STAT_EMPTY, NUM_NONE, "123", 0, 0, "23"},
                      ClrFlgCase{"EmptyLeftWithOneIsFixed", STAT_EMPTY, NUM_NONE, "12", 0, 0, "2"},
                      ClrFlgCase{"EmptyLeftWithNone", STAT_EMPTY, NUM_NONE, "4", 3, -1, ""},
                      ClrFlgCase{"ErrorNeverSetKeepsFlags", STAT_ERR, NUM_NONE, "123456789", 2, 0,
                                 "123456789"},
                      ClrFlgCase{"ErrorOwnDigit", STAT_ERR, 4, "5", 4, -1, "5"},
                      ClrFlgCase{"TypedOwnDigit", STAT_FIX, 6, "7", 6, -1, "7"},
                      ClrFlgCase{"TypedOtherFlag", STAT_FIX, 6, "37", 2, 0, "37"},
                      ClrFlgCase{"CalculatedOwnDigit", STAT_CALC, 0, "1", 0, -1, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, LastOneFixesDigitsInAscendingOrderBeforeReportingAMissingOne) {
    Grp& row = b.m_grpL[0];
    for (Cel* c : row.cel) {
        c->flg[1] = false;  // no member holds 2 ...
        c->flg[6] = false;  // ... nor 7
    }
    cel(1, 4).flg[1] = true;  // except this one, for 2
    g_busy = 1;
    EXPECT_EQ(row.LastOne(), -1);
    g_busy = 0;
    std::string e = effects();
    size_t fix = e.find("trace GrpL1::LastOne[2]->cel[1,4]\n");
    size_t missing = e.find("trace ERR:grp cnt[6] == 0\n");
    ASSERT_NE(fix, std::string::npos) << e;
    ASSERT_NE(missing, std::string::npos) << e;
    EXPECT_LT(fix, e.find("write 1 4 2\n"));
    EXPECT_LT(e.find("write 1 4 2\n"), missing);
    EXPECT_EQ(cel(1, 4).stat, STAT_CALC);
    EXPECT_EQ(cel(1, 4).num, 1);
}

TEST_F(EngineTest, LastOneSkipsADigitWhoseOnlyCellWasFixedEarlierInTheSameRun) {
    Grp& row = b.m_grpL[0];
    for (Cel* c : row.cel) {
        c->flg[0] = c->flg[2] = false;
    }
    cel(1, 6).flg[0] = cel(1, 6).flg[2] = true;  // the only place for both 1 and 3
    g_busy = 1;
    EXPECT_EQ(row.LastOne(), 0);
    g_busy = 0;
    std::string e = effects();
    EXPECT_NE(e.find("trace GrpL1::LastOne[1]->cel[1,6]\n"), std::string::npos) << e;
    EXPECT_EQ(e.find("LastOne[3]"), std::string::npos) << e;
    EXPECT_EQ(cel(1, 6).num, 0);
}

TEST_F(EngineTest, NumFixWithoutTheFlagStillChangesStateAndText) {
    cel(2, 2).flg[3] = false;
    g_busy = 1;
    EXPECT_EQ(cel(2, 2).numFix(3), -1);
    EXPECT_EQ(effects(), "write 2 2 4\ntrace ERR:no flg\n");
    EXPECT_EQ(cel(2, 2).stat, STAT_CALC);
    EXPECT_EQ(cel(2, 2).num, NUM_NONE);

    g_quiet = 1;
    cel(3, 3).flg[3] = false;
    EXPECT_EQ(cel(3, 3).numFix(3), -1);
    EXPECT_EQ(effects(), "trace ERR:no flg\n");
    g_quiet = 0;

    cel(4, 4).stat = STAT_FIX;
    cel(4, 4).flg[3] = false;
    EXPECT_EQ(cel(4, 4).numFix(3), -1);
    EXPECT_EQ(cel(4, 4).stat, STAT_FIX);
    g_busy = 0;
}

TEST_F(EngineTest, ReadNumResults) {
    Cel& c = cel(3, 3);
    auto read = [&](const char* text) {
        g_busy = 1;  // read the cell alone, without a change pass
        replay.type(2, 2, text);
        int r = c.readNum();
        g_busy = 0;
        return r;
    };
    EXPECT_EQ(read(""), 0);  // empty stays empty
    EXPECT_EQ(c.stat, STAT_EMPTY);
    EXPECT_EQ(read("7"), 0);
    EXPECT_EQ(c.stat, STAT_FIX);
    EXPECT_FALSE(cel(3, 9).flg[6]);
    EXPECT_EQ(read(""), 1);  // a typed digit removed: rebuild, only the state changes
    EXPECT_EQ(c.stat, STAT_EMPTY);
    EXPECT_EQ(c.num, 6);
    EXPECT_EQ(flagsOf(c), "7");
    c.stat = STAT_CALC;
    EXPECT_EQ(read("2"), 1);  // typed over a calculated digit: no propagation
    EXPECT_EQ(c.stat, STAT_FIX);
    EXPECT_TRUE(cel(3, 9).flg[1]);
    EXPECT_EQ(read("12"), 0);
    EXPECT_EQ(c.stat, STAT_ERR);
}

TEST_F(EngineTest, TypedDigitIsAcceptedAfterItsCandidateWasRemoved) {
    cel(1, 9).flg[4] = false;  // as a trial's elimination would leave it
    replay.type(0, 8, "5");
    EXPECT_EQ(cel(1, 9).stat, STAT_FIX) << out.str();
    EXPECT_EQ(flagsOf(cel(1, 9)), "5");
    EXPECT_NE(out.str().find("caption Xolvik [1,9]=<5>"), std::string::npos) << out.str();
}

TEST(EngineDeathTest, FourthGroupEndsTheProcess) {
    EXPECT_EXIT(
        {
            std::ostringstream sink;
            MemoryDesk desk(&sink);
            platform::installBackend(&desk);
            Cel c;
            c.init(4, 7, nullptr);
            Grp g[4];
            for (Grp& x : g) {
                c.setGrp(&x);
            }
        },
        ::testing::ExitedWithCode(1), "");
}

TEST(EngineDeathTest, CorruptPendingListEndsTheProcess) {
    EXPECT_EXIT(
        {
            Grp g;
            std::strcpy(g.name, "B4");
            g.next = &g;
            Grp::listTop = &g;  // a listed group that points to itself
            Grp::checkFlgAll();
        },
        ::testing::ExitedWithCode(1), "");
}

}  // namespace
