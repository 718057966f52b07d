// SPDX-License-Identifier: MIT
// The reasons the board recorded, as the lines the replay driver prints for `why R C`.
#include <cstdio>
#include <string>
#include <vector>

#include "board/board.h"

namespace {

std::string at(int cell) {
    return "[" + std::to_string(cell / 9 + 1) + "," + std::to_string(cell % 9 + 1) + "]";
}

// "row 3", "column 7", "box 9" for group 0..26.
std::string groupName(int g) {
    static constexpr const char* kKinds[3] = {"row ", "column ", "box "};
    return kKinds[g / 9] + std::to_string(g % 9 + 1);
}

std::string removal(const Removal& r) {
    if (r.kind == Removal::Seen) {
        return "seen at " + at(r.cell);
    }
    switch (r.failure) {
        case Removal::Empty:
            return "trial: " + at(r.where) + " empty";
        case Removal::NoPlace:
            return "trial: " + groupName(r.where) + " has no place for " +
                   std::to_string(r.digit + 1);
        case Removal::Repeated:
            return "trial: " + std::to_string(r.digit + 1) + " repeated at " + at(r.where);
        case Removal::Unknown:
            break;
    }
    return "trial";
}

}  // namespace

std::vector<std::string> Board::why(int row, int col) const {
    const Cel& c = m_cel[row][col];
    int cell = 9 * row + col;
    std::string head = "why " + at(cell);
    std::vector<std::string> lines;
    switch (c.stat) {
        case STAT_FIX:
            lines.push_back(head + " typed " + std::to_string(c.num + 1));
            return lines;
        case STAT_ERR:
            lines.push_back(head + " error");
            return lines;
        case STAT_CALC: {
            unsigned char placed = m_reasons.placed[cell];
            std::string rule = placed == Reasons::kSingle ? "single"
                               : placed < 27              ? "last in " + groupName(placed)
                                                          : "";
            lines.push_back(head + " = " + std::to_string(c.num + 1) + (rule.empty() ? "" : " ") +
                            rule);
            break;
        }
        default:
            break;
    }
    for (int d = 0; d < 9; ++d) {
        const Removal& r = m_reasons.removed[cell][d];
        if (c.flg[d]) {
            continue;
        }
        // The player's own removal is the reason given, whatever else would also remove it.
        if (m_pass.removals[cell] >> d & 1) {
            lines.push_back(head + " not " + std::to_string(d + 1) + " removed");
        } else if (r.kind != Removal::None) {
            lines.push_back(head + " not " + std::to_string(d + 1) + " " + removal(r));
        }
    }
    return lines;
}
