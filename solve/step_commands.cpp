// SPDX-License-Identifier: MIT
#include "solve/step_commands.h"

#include <algorithm>

#include "solve/geometry.h"
#include "solve/rating.h"
#include "solve/step_finder.h"
#include "solve/techniques.h"

namespace solve {

namespace {

// At most 20 bytes of `text` for an error message, control and non-ASCII bytes as \xNN.
std::string quoted(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string s = "'";
    for (unsigned char b : text.substr(0, 20)) {
        if (b < 0x20 || b >= 0x7F) {
            s += "\\x";
            s += hex[b >> 4];
            s += hex[b & 15];
        } else {
            s += static_cast<char>(b);
        }
    }
    return s + (text.size() > 20 ? "...'" : "'");
}

std::string token(const Candidate& c, bool placed) {
    std::string t = {'r', static_cast<char>('1' + rowOf(c.cell)), 'c',
                     static_cast<char>('1' + colOf(c.cell))};
    t += placed ? "=" : "<>";
    t += static_cast<char>('0' + c.digit);
    return t;
}

}  // namespace

std::optional<GridCommand> readGridCommand(std::string_view words, std::string& error) {
    size_t space = words.find(' ');
    std::string_view g = words.substr(0, space);
    if (g.empty()) {
        error = "expected 'grid G [D ...]'";
        return std::nullopt;
    }
    GridCommand grid;
    int cells = 0;
    for (size_t i = 0; i < g.size(); ++i) {
        char ch = g[i];
        bool own = ch == '+';
        if (own) {
            if (i + 1 == g.size() || g[i + 1] < '1' || g[i + 1] > '9') {
                error = "'+' at character " + std::to_string(i + 1) +
                        " of the grid is not followed by a digit 1-9";
                return std::nullopt;
            }
            ch = g[++i];
        } else if (ch != '.' && (ch < '0' || ch > '9')) {
            error = quoted(std::string_view(&g[i], 1)) + " at character " + std::to_string(i + 1) +
                    " of the grid is neither a digit, '.' nor '+'";
            return std::nullopt;
        }
        if (cells < 81) {
            grid.digits[cells] = static_cast<std::uint8_t>(ch == '.' ? 0 : ch - '0');
            grid.given[cells] = !own && ch != '.' && ch != '0';
        }
        ++cells;
    }
    if (cells != 81) {
        error = "the grid holds " + std::to_string(cells) + " cells, not 81";
        return std::nullopt;
    }
    while (space != std::string_view::npos) {
        words.remove_prefix(space + 1);
        space = words.find(' ');
        std::string_view d = words.substr(0, space);
        if (d.size() != 3 ||
            std::any_of(d.begin(), d.end(), [](char c) { return c < '1' || c > '9'; })) {
            error = quoted(d) + " is not a removal drc (digit, row, column, each 1-9)";
            return std::nullopt;
        }
        grid.removed.push_back({static_cast<std::uint8_t>(cellAt(d[1] - '1', d[2] - '1')),
                                static_cast<std::uint8_t>(d[0] - '0')});
    }
    return grid;
}

std::string stepLine(const Step& step) {
    std::string line = "step ";
    line += techniques()[static_cast<size_t>(step.technique)].id;
    line += ' ';
    for (int d = 1; d <= 9; ++d) {
        if (step.digits & bitOf(d)) {
            line += static_cast<char>('0' + d);
        }
    }
    line += ':';
    // Both lists are in order; merged, a placement before an elimination of the same cell
    // and digit (which no step holds).
    size_t e = 0;
    size_t p = 0;
    while (e < step.eliminations.size() || p < step.placements.size()) {
        bool placed = e == step.eliminations.size() ||
                      (p < step.placements.size() && !(step.eliminations[e] < step.placements[p]));
        line += ' ' + token(placed ? step.placements[p++] : step.eliminations[e++], placed);
    }
    return line + '\n';
}

std::string stepCommand(const Position& position) {
    std::optional<Step> step = firstStep(position);
    return step ? stepLine(*step) : "step none\n";
}

std::optional<std::string> stepsCommand(const Position& position, std::string_view words,
                                        std::string& error) {
    int technique = techniqueIndex(words);
    if (technique < 0) {
        error = "unknown technique " + quoted(words);
        return std::nullopt;
    }
    std::string out;
    std::vector<Step> steps = allSteps(position, technique);
    for (const Step& s : steps) {
        out += stepLine(s);
    }
    return out + "steps " + std::string(words) + ' ' + std::to_string(steps.size()) + '\n';
}

std::string pathCommand(Position& position, const std::function<void(const Step&)>& onStep) {
    std::string out;
    Rating r = solveByFirstSteps(position, [&](const Step& step) {
        out += stepLine(step);
        if (onStep) {
            onStep(step);
        }
    });
    return out + pathLine(r);
}

std::string pathLine(const Rating& r) {
    if (r.solved) {
        return "path solved " + std::to_string(r.steps) + ' ' + std::to_string(r.score) + ' ' +
               std::string(levelName(r.level)) + '\n';
    }
    return "path stuck " + std::to_string(r.steps) + '\n';
}

std::string rateCommand(const Position& position, int solutions) {
    if (solutions != 1) {
        return "rate none\n";
    }
    Rating r = rate(position);
    std::string hardest =
        r.hardest < 0 ? "none" : std::string(techniques()[static_cast<size_t>(r.hardest)].id);
    return "rate " + std::string(r.solved ? levelName(r.level) : "stuck") + ' ' +
           std::to_string(r.score) + ' ' + hardest + '\n';
}

}  // namespace solve
