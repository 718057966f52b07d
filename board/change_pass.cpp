// SPDX-License-Identifier: MIT
// The change pass: read the changed cell, rebuild from the typed digits when needed, drain
// the pending groups, then try every candidate of every open cell and remove those that
// lead to a contradiction; report the caption, beeps and selections in the outcome.
#include <bit>
#include <cstdio>
#include <initializer_list>

#include "board/board.h"

Outcome Board::chgCel(int row, int col) {
    platform::Backend& services = m_pass.services();
    services.waitCursor(1);
    Outcome outcome = calcCel(row, col);
    services.waitCursor(-1);
    return outcome;
}

Outcome Board::calcCel(int row, int col) {
    return runOuter(row, col, Change::Read);
}

Outcome Board::setLevel(int level) {
    if (m_busy) {
        return Outcome{};
    }
    useLevel(level);
    return runOuter(m_curRow, m_curCol, Change::Rebuild);
}

Outcome Board::empty(int level) {
    if (m_busy) {
        return Outcome{};
    }
    useRemovals({});
    useLevel(level);
    return runOuter(m_curRow, m_curCol, Change::Empty);
}

Outcome Board::exclude(int row, int col, int digit) {
    if (m_busy) {
        return Outcome{};
    }
    m_pass.removals[9 * row + col] |= static_cast<std::uint16_t>(1u << (digit - 1));
    return runOuter(row, col, Change::Exclude, digit - 1);
}

Outcome Board::include(int row, int col, int digit) {
    if (m_busy) {
        return Outcome{};
    }
    m_pass.removals[9 * row + col] &= static_cast<std::uint16_t>(~(1u << (digit - 1)));
    return runOuter(row, col, Change::Rebuild);
}

Outcome Board::setRemovals(const Removals& removals) {
    if (m_busy) {
        return Outcome{};
    }
    useRemovals(removals);
    return runOuter(m_curRow, m_curCol, Change::Rebuild);
}

void Board::useLevel(int level) {
    m_pass.level = level < LEVEL_CANDIDATES   ? LEVEL_CANDIDATES
                   : level > LEVEL_LOOK_AHEAD ? LEVEL_LOOK_AHEAD
                                              : level;
}

void Board::discardPending() {
    while (Grp* g = m_pass.listTop) {
        m_pass.listTop = g->next;
        g->next = g;
    }
}

Outcome Board::runOuter(int row, int col, Change change, int digit) {
    if (m_busy) {
        return Outcome{};
    }
    m_busy = true;
    m_counts.passes += 1;
    m_pass.start();
    // The states before the pass, to report the cells it changed.
    signed char before[81][2];
    for (int i = 0; i < 81; ++i) {
        const Cel& c = m_cel[i / 9][i % 9];
        before[i][0] = static_cast<signed char>(c.stat);
        before[i][1] = static_cast<signed char>(c.num);
    }
    if (m_forms == Forms::Plain) {
        runPass<Forms::Plain>(row, col, change, digit);
    } else {
        runPass<Forms::Tuned>(row, col, change, digit);
    }
    for (int i = 0; i < 81; ++i) {
        const Cel& c = m_cel[i / 9][i % 9];
        if (before[i][0] != c.stat || before[i][1] != c.num) {
            m_pass.outcome.changed.set(i);
        }
    }
    m_busy = false;
    return m_pass.outcome;
}

template <Forms F>
int Board::trial(Cel& cel, int n) {
    PassContext& pass = m_pass;
    m_counts.trials += 1;
    if (F == Forms::Plain) {
        saveBoardPlain();
    }
    pass.quiet = true;
    int t = cel.template numFix<F, true>(pass, n);
    if (t == 0) {
        t = Grp::checkFlgAll<F, true>(pass);
    }
    pass.quiet = false;
    if (F == Forms::Plain) {
        loadBoardPlain();
    } else {
        pass.undo.undo(pass);
    }
    return t;
}

template int Board::trial<Forms::Tuned>(Cel&, int);
template int Board::trial<Forms::Plain>(Cel&, int);

template <Forms F>
void Board::runPass(int row, int col, Change change, int digit) {
    constexpr bool plain = F == Forms::Plain;
    PassContext& pass = m_pass;
    Cel& changed = m_cel[row][col];
    // Marks a cell in error as a failed pass leaves it: the text selected, a beep, red.
    auto fail = [&](Cel& c, bool beepFirst) {
        if (beepFirst) {
            pass.beep(platform::Beep::Default);
        }
        pass.select(c.row - 1, c.col - 1);
        if (!beepFirst) {
            pass.beep(platform::Beep::Default);
        }
        c.stat = STAT_ERR;
    };
    // Takes candidate n the player removed from `c`, as a digit seen from a peer would; a
    // contradiction marks `c` as a failed typed digit is.
    auto remove = [&](Cel& c, int n) {
        if ((plain ? c.clrFlgPlain(pass, n) : c.clrFlg(pass, n)) == 0) {
            return true;
        }
        pass.trace("err cel[%d,%d].clrFlg(%d)\n", c.row, c.col, n + 1);
        fail(c, false);
        return false;
    };

    int r = change == Change::Read ? changed.readNum(pass) : change == Change::Exclude ? 0 : 1;
    if (r < 0) {
        return;
    }
    if (change == Change::Empty) {
        for (auto& line : m_cel) {
            for (Cel& c : line) {
                c.stat = c.stat == STAT_FIX ? STAT_EMPTY : c.stat;  // cleared below as any other
            }
        }
    }

    if (r > 0) {
        m_reasons.clear();
        for (auto& line : m_cel) {
            for (Cel& c : line) {
                c.clear(pass);
            }
        }
        for (Grp* groups : {m_grpL, m_grpR, m_grpB}) {
            for (int i = 0; i < 9; ++i) {
                groups[i].clear(pass);
            }
        }
        for (auto& line : m_cel) {
            for (Cel& c : line) {
                if (c.stat == STAT_FIX && c.template numFix<F>(pass, c.num) != 0) {
                    pass.trace("err cel[%d,%d].numFix(%d)\n", c.row, c.col, c.num + 1);
                    fail(c, false);
                    return;
                }
            }
        }
        // The player's removals, after the typed digits: as clrFlg calls, so that at level 1
        // and up a cell they leave with one candidate is filled in, and the groups they touch
        // are drained below.
        for (int k = 0; k < 81; ++k) {
            for (unsigned bits = pass.removals[k]; bits != 0; bits &= bits - 1) {
                if (!remove(m_cel[k / 9][k % 9], std::countr_zero(bits))) {
                    return;
                }
            }
        }
    }
    // A cell in error keeps its flags until a rebuild, which applies the removal.
    if (change == Change::Exclude && changed.stat != STAT_ERR && !remove(changed, digit)) {
        return;
    }

    if (pass.level < LEVEL_LAST_PLACE) {
        discardPending();
    } else if (Grp::checkFlgAll<F>(pass) != 0) {
        pass.trace("err Grp::checkFlgAll()\n");
        fail(changed, true);
        return;
    }

    int unsolved = 0;
    int idx = 0;
    int stop = 0;
    if (pass.level < LEVEL_LOOK_AHEAD) {
        for (auto& line : m_cel) {
            for (Cel& c : line) {
                unsolved += c.stat == STAT_EMPTY || c.stat == STAT_ERR;
            }
        }
    } else {
        // The look-ahead: every candidate of every open cell tried.
        do {
            Cel& cel = m_cel[idx / 9][idx % 9];
            if (cel.stat == STAT_EMPTY || cel.stat == STAT_ERR) {
                unsolved += 1;
                for (int n = 0; n < 9;) {
                    if (cel.flg[n]) {
                        int t = trial<F>(cel, n);
                        if (t != 0) {
                            TrialFailure why = pass.takeFailure();
                            // A cell in error keeps its flags whatever happens around it, so a
                            // removal that changes nothing must not restart it: skip the digit.
                            bool inErr = cel.stat == STAT_ERR;
                            int e = plain ? cel.clrFlgPlain(pass, n) : cel.clrFlg(pass, n);
                            if (!cel.flg[n]) {
                                m_counts.elims += 1;
                                Removal& removal = m_reasons.removed[idx][n];
                                if (removal.kind == Removal::None) {
                                    removal = {Removal::Trial, 0, why.kind, why.where, why.digit};
                                }
                            }
                            if (e == 0) {
                                e = Grp::checkFlgAll<F>(pass);
                            }
                            if (e != 0) {
                                char text[64];
                                std::snprintf(text, sizeof text, "Xolvik TryNG[%d,%d]=%d\n",
                                              idx / 9 + 1, idx % 9 + 1, n + 1);
                                pass.caption(text);
                                pass.trace("%s", text);
                                fail(changed, true);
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
    }

    if (unsolved == 0) {
        pass.caption("Xolvik Finish");
        pass.beep(platform::Beep::Information);
    } else {
        pass.caption(dispCel(row, col).text);
    }
}
