// SPDX-License-Identifier: MIT
// What the check found, in words for its message box: the verdict on the givens, the likeliest
// fixes first ("[2,3] is probably 5, not 8", "[4,8] probably needs a 4"), how many solutions
// there are up to the bound, and, when no single fix does, the givens to remove or the cells
// where two solutions differ; with one solution, the user's digits that disagree with it.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "game/session.h"

class CheckMessage {
    Q_DECLARE_TR_FUNCTIONS(CheckMessage)

public:
    // The message for `found`, the check having had `budgetSeconds` to run.
    static QString text(const CheckFound& found, int budgetSeconds);
    // One fix as a line: a given changed, or one added.
    static QString fixLine(const Fix& fix);
};
