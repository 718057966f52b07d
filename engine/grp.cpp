#include <cstring>

#include "engine/engine.h"
#include "platform/services.h"
#include "platform/trace.h"

using platform::dbgPrint;

Grp* Grp::listTop = nullptr;

Grp::Grp() : next(this), name{}, cel{}, cnt{}, lastCel{} {
    clear();
}

void Grp::clear() {
    for (int& c : cnt) {
        c = 9;
    }
    next = this;
    listTop = nullptr;
}

void Grp::setCel(const char* nm, Cel* c1, Cel* c2, Cel* c3, Cel* c4, Cel* c5, Cel* c6, Cel* c7,
                 Cel* c8, Cel* c9) {
    std::strncpy(name, nm, 8);
    Cel* members[9] = {c1, c2, c3, c4, c5, c6, c7, c8, c9};
    for (int i = 0; i < 9; ++i) {
        cel[i] = members[i];
    }
    for (Cel* c : cel) {
        c->setGrp(this);
    }
}

int Grp::delNum(Cel* from, int n) {
    for (Cel* p : cel) {
        if (p == from) {
            continue;
        }
        if (p->stat != STAT_EMPTY && p->num == n) {
            dbgPrint("cel[%d,%d] has same num\n", p->row, p->col);
            return -1;
        }
        if (p->clrFlg(n) != 0) {
            return -1;
        }
    }
    return 0;
}

int Grp::LastOne() {
    for (int j = 0; j < 9; ++j) {
        cnt[j] = 0;
        lastCel[j] = nullptr;
    }
    for (Cel* p : cel) {
        for (int j = 0; j < 9; ++j) {
            if (p->flg[j]) {
                cnt[j] += 1;
                lastCel[j] = p;
            }
        }
    }
    for (int j = 0; j < 9; ++j) {
        if (cnt[j] == 0) {
            dbgPrint("ERR:grp cnt[%d] == 0\n", j);
            return -1;
        }
        if (cnt[j] == 1 && lastCel[j]->stat == STAT_EMPTY) {
            Cel* c = lastCel[j];
            dbgPrint("Grp%s::LastOne[%d]->cel[%d,%d]\n", name, j + 1, c->row, c->col);
            if (c->numFix(j) != 0) {
                return -1;
            }
        }
    }
    return 0;
}

int Grp::checkFlgAll() {
    while (listTop) {
        Grp* g = listTop;
        listTop = g->next;
        g->next = g;
        if (listTop == g) {
            dbgPrint("Grp::checkFlgAll list error Grp%s\n", g->name);
            platform::exitProcess(1);
        }
        if (g->LastOne() != 0) {
            return -1;
        }
    }
    return 0;
}
