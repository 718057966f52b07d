// SPDX-License-Identifier: MIT
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/engine.h"
#include "engine/flag_bytes.h"

namespace {

// Marks a cell in error: its text selected, a beep, the red state.
void markErr(PassContext& pass, Cel& c) {
    pass.select(c.row - 1, c.col - 1);
    pass.beep(platform::Beep::Default);
    c.stat = STAT_ERR;
}

}  // namespace

Cel::Cel()
    : row(0), col(0), edit(nullptr), stat(STAT_EMPTY), num(NUM_NONE), flg{}, grpCnt(0), grp{} {
    for (bool& f : flg) {
        f = true;
    }
}

void Cel::init(int r, int c, Field* e) {
    row = r;
    col = c;
    edit = e;
}

void Cel::setGrp(PassContext& pass, Grp* g) {
    if (grpCnt < 3) {
        grp[grpCnt] = g;
        grpCnt += 1;
        return;
    }
    pass.trace("Cel::setGrp over (%d,%d)\n", row, col);
    pass.fatal("Cel::setGrp over");
}

void Cel::clear(PassContext& pass) {
    if (stat == STAT_FIX) {
        return;
    }
    stat = STAT_EMPTY;
    for (bool& f : flg) {
        f = true;
    }
    if (edit) {
        pass.wrote();
        edit->writeText("");
    }
}

int Cel::readNum(PassContext& pass) {
    int old = stat;
    edit->invalidate();
    char buf[3];
    int len = edit->readText(buf, sizeof buf);
    const char* shown = edit->shownText();
    if (len == 0) {
        pass.trace("null[%d,%d]\n", row, col);
        if (old != STAT_EMPTY) {
            stat = STAT_EMPTY;
            return 1;
        }
        return 0;
    }
    if (len == 2) {
        pass.trace("str[%d,%d]=<%s>\n", row, col, shown);
        markErr(pass, *this);
        return 0;
    }
    if (buf[0] < '1' || buf[0] > '9') {
        pass.trace("notNum[%d,%d]=<%s>\n", row, col, shown);
        markErr(pass, *this);
        return 0;
    }
    pass.trace("num[%d,%d]=<%s>\n", row, col, shown);
    stat = STAT_FIX;
    num = buf[0] - '1';
    // A digit the player removed from this cell cannot go in: its numFix meets no flag, at
    // once, whatever the cell held (no rebuild, as for a rejected text).
    bool removed = pass.removals[index()] >> num & 1;
    flg[num] = !removed;
    if (old != STAT_EMPTY && !removed) {
        return 1;
    }
    if (numFix(pass, num) == 0) {
        return 0;
    }
    pass.trace("err cel[%d,%d].numFix(%d)\n", row, col, num + 1);
    markErr(pass, *this);
    return -1;
}

template <Forms F, bool Trial>
int Cel::numFix(PassContext& pass, int n) {
    if constexpr (Trial && F == Forms::Tuned) {
        pass.undo.cell(*this);
    }
    if (stat != STAT_FIX) {
        stat = STAT_CALC;
        if (!Trial && !pass.quiet) {
            const char text[2] = {static_cast<char>('1' + n), '\0'};
            pass.wrote();
            edit->writeText(text);
            edit->invalidate();
        }
    }
    if (!flg[n]) {
        pass.trace("ERR:no flg\n");
        return -1;
    }
    num = n;
    for (int i = 0; i < 9; ++i) {
        flg[i] = i == n;
    }
    for (int j = 0; j < 3; ++j) {
        if (grp[j] && (F == Forms::Plain ? grp[j]->delNumPlain<Trial>(pass, this, n)
                                         : grp[j]->delNum<Trial>(pass, this, n)) != 0) {
            return -1;
        }
    }
    return 0;
}

template int Cel::numFix<Forms::Tuned, false>(PassContext&, int);
template int Cel::numFix<Forms::Plain, false>(PassContext&, int);
template int Cel::numFix<Forms::Tuned, true>(PassContext&, int);
template int Cel::numFix<Forms::Plain, true>(PassContext&, int);

template <bool Trial>
int Cel::clrFlg(PassContext& pass, int n) {
    if (!flg[n]) {
        return 0;
    }
    if (stat != STAT_EMPTY) {
        return n == num ? -1 : 0;
    }
    // The flags are read before the store that clears one of them: reading the word right
    // after a one-byte store into it would wait for the store to complete.
    std::uint64_t word = flagWord(flg);
    bool ninth = flg[8];
    if constexpr (Trial) {
        pass.undo.flag(&flg[n]);
    }
    flg[n] = false;
    if (n < 8) {
        word &= ~(std::uint64_t{0xFF} << 8 * n);
    } else {
        ninth = false;
    }
    int count = flagCount(word) + ninth;
    if (count == 0) {
        pass.failed(Removal::Empty, index());
        return -1;
    }
    if (count == 1) {
        if (!Trial) {  // no trial runs at the lowest level
            if (pass.level == LEVEL_CANDIDATES) {
                return 0;  // the lowest help level fills in nothing
            }
            if (!pass.quiet && pass.reasons) {
                pass.reasons->placed[index()] = Reasons::kSingle;
            }
        }
        // The one flag left is also the highest.
        return numFix<Forms::Tuned, Trial>(pass, ninth ? 8 : std::countr_zero(word) / 8);
    }
    for (int j = 0; j < grpCnt; ++j) {
        Grp* g = grp[j];
        if (g->next == g) {
            g->next = pass.listTop;
            pass.listTop = g;
        }
    }
    return 0;
}

template int Cel::clrFlg<false>(PassContext&, int);
template int Cel::clrFlg<true>(PassContext&, int);
