// The change pass: read the changed cell, rebuild from the typed digits when needed, drain
// the pending groups, then try every candidate of every open cell and remove those that
// lead to a contradiction; report in the caption.
#include <cstdio>
#include <initializer_list>

#include "board/board.h"
#include "platform/services.h"
#include "platform/trace.h"

using platform::dbgPrint;

int g_busy = 0;
long long g_trialCount = 0;
long long g_elimCount = 0;
long long g_passCount = 0;

void Board::chgCel(int row, int col) {
    platform::waitCursor(1);
    calcCel(row, col);
    platform::waitCursor(-1);
}

void Board::calcCel(int row, int col) {
    if (g_busy) {
        return;
    }
    g_busy = 1;
    g_passCount += 1;
    Cel& changed = m_cel[row][col];

    int r = changed.readNum();
    if (r < 0) {
        g_busy = 0;
        return;
    }

    if (r > 0) {
        for (auto& line : m_cel) {
            for (Cel& c : line) {
                c.clear();
            }
        }
        for (Grp* groups : {m_grpL, m_grpR, m_grpB}) {
            for (int i = 0; i < 9; ++i) {
                groups[i].clear();
            }
        }
        for (auto& line : m_cel) {
            for (Cel& c : line) {
                if (c.stat == STAT_FIX && c.numFix(c.num) != 0) {
                    dbgPrint("err cel[%d,%d].numFix(%d)\n", c.row, c.col, c.num + 1);
                    c.edit->select(0, 10);
                    platform::beep(platform::Beep::Default);
                    c.stat = STAT_ERR;
                    g_busy = 0;
                    return;
                }
            }
        }
    }

    if (Grp::checkFlgAll() != 0) {
        dbgPrint("err Grp::checkFlgAll()\n");
        platform::beep(platform::Beep::Default);
        changed.edit->select(0, 10);
        changed.stat = STAT_ERR;
        g_busy = 0;
        return;
    }

    // The plain forms of the snapshot copies and clrFlg, for the tools that check them.
    const bool plain = g_plainForms;
    int unsolved = 0;
    int idx = 0;
    int stop = 0;
    do {
        Cel& cel = m_cel[idx / 9][idx % 9];
        if (cel.stat == STAT_EMPTY || cel.stat == STAT_ERR) {
            unsolved += 1;
            for (int n = 0; n < 9;) {
                if (cel.flg[n]) {
                    g_trialCount += 1;
                    if (plain) {
                        saveBoardPlain();
                    } else {
                        saveBoard();
                    }
                    g_quiet = 1;
                    int t = cel.numFix(n);
                    if (t == 0) {
                        t = Grp::checkFlgAll();
                    }
                    g_quiet = 0;
                    if (plain) {
                        loadBoardPlain();
                    } else {
                        loadBoard();
                    }
                    if (t != 0) {
                        // A cell in error keeps its flags whatever happens around it, so a
                        // removal that changes nothing must not restart it: skip the digit.
                        bool inErr = cel.stat == STAT_ERR;
                        int e = plain ? cel.clrFlgPlain(n) : cel.clrFlg(n);
                        if (!cel.flg[n]) {
                            g_elimCount += 1;
                        }
                        if (e == 0) {
                            e = Grp::checkFlgAll();
                        }
                        if (e != 0) {
                            char text[64];
                            std::snprintf(text, sizeof text, "Xolvik TryNG[%d,%d]=%d\n",
                                          idx / 9 + 1, idx % 9 + 1, n + 1);
                            platform::setCaption(text);
                            dbgPrint("%s", text);
                            platform::beep(platform::Beep::Default);
                            changed.edit->select(0, 10);
                            changed.stat = STAT_ERR;
                            g_busy = 0;
                            return;
                        }
                        if (!inErr) {
                            stop = idx;
                            unsolved = 0;
                            n = 0;
                            continue;
                        }
                    }
                }
                n += 1;
            }
        }
        idx = idx == 80 ? 0 : idx + 1;
    } while (idx != stop);

    if (unsolved == 0) {
        platform::setCaption("Xolvik Finish");
        platform::beep(platform::Beep::Information);
    } else {
        dispCel(row, col);
    }
    g_busy = 0;
}
