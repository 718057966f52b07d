// SPDX-License-Identifier: MIT
#include "tools/invariants.h"

#include <cstring>

namespace {

std::string at(const char* what, int row, int col) {
    return std::string(what) + " at [" + std::to_string(row + 1) + ',' + std::to_string(col + 1) +
           ']';
}

// The group at index 0..26 (rows, columns, boxes) of the live board.
const Grp* liveGroup(const Board& b, int i) {
    return &b.group(i);
}

// Member k of group i as initBoard wires it.
const Cel* member(const Board& b, int i, int k) {
    if (i < 9) {
        return &b.cel(i, k);
    }
    if (i < 18) {
        return &b.cel(k, i - 9);
    }
    int box = i - 18;
    return &b.cel(3 * (box / 3) + k / 3, 3 * (box % 3) + k % 3);
}

int indexOf(const Board& b, const Grp* g) {
    for (int i = 0; i < 27; ++i) {
        if (liveGroup(b, i) == g) {
            return i;
        }
    }
    return -1;
}

std::string cellFault(const Board& b, int r, int c) {
    const Cel& cel = b.cel(r, c);
    if (cel.stat != STAT_EMPTY && cel.stat != STAT_FIX && cel.stat != STAT_CALC &&
        cel.stat != STAT_ERR) {
        return at("state out of range", r, c);
    }
    if (cel.num != NUM_NONE && (cel.num < 0 || cel.num > 8)) {
        return at("digit index out of range", r, c);
    }
    // Read as bytes: a bool holding anything but 0 or 1 is undefined to read as a bool.
    unsigned char bytes[9];
    std::memcpy(bytes, cel.flg, sizeof bytes);
    for (unsigned char f : bytes) {
        if (f > 1) {
            return at("flag byte not 0 or 1", r, c);
        }
    }
    if (cel.stat == STAT_FIX && (cel.num == NUM_NONE || !cel.flg[cel.num])) {
        return at("typed cell without its own flag", r, c);
    }
    const Grp* wired[3] = {&b.group(r), &b.group(9 + c), &b.group(18 + 3 * (r / 3) + c / 3)};
    if (cel.row != r + 1 || cel.col != c + 1 || cel.grpCnt != 3 || cel.grp[0] != wired[0] ||
        cel.grp[1] != wired[1] || cel.grp[2] != wired[2]) {
        return at("wiring changed", r, c);
    }
    return {};
}

}  // namespace

std::string boardFault(const Board& b) {
    if (b.busy()) {
        return "busy flag left set";
    }
    if (b.pass().quiet) {
        return "quiet switch left on";
    }
    if (!b.pass().undo.complete()) {
        return "a trial's undo log ran out of room";
    }
    bool listed[27] = {};
    int count = 0;
    for (const Grp* g = b.pass().listTop; g; g = g->next) {
        int i = indexOf(b, g);
        if (i < 0) {
            return "pending list holds a group that is not a live one";
        }
        if (listed[i]) {
            return std::string("pending list holds Grp") + g->name + " twice";
        }
        listed[i] = true;
        ++count;
    }
    for (int i = 0; i < 27; ++i) {
        const Grp* g = liveGroup(b, i);
        if (!listed[i] && g->next != g) {
            return std::string("unlisted Grp") + g->name + " does not point to itself";
        }
        for (int k = 0; k < 9; ++k) {
            if (g->cel[k] != member(b, i, k)) {
                return std::string("Grp") + g->name + " lost a member";
            }
        }
    }
    bool inError = false;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (std::string fault = cellFault(b, r, c); !fault.empty()) {
                return fault;
            }
            inError |= b.cel(r, c).stat == STAT_ERR;
        }
    }
    for (int k = 0; k < 81 && !inError; ++k) {
        const Cel& cel = b.cel(k / 9, k % 9);
        for (int d = 0; d < 9 && cel.stat == STAT_EMPTY; ++d) {
            if (cel.flg[d] && (b.removals()[static_cast<size_t>(k)] >> d & 1)) {
                return at("open cell holding a candidate the player removed", k / 9, k % 9);
            }
        }
    }
    return {};
}
