// SPDX-License-Identifier: MIT
#include "solve/finder.h"

#include <algorithm>
#include <utility>

namespace solve {

Grid::Grid(const Position& position) : m_position(position) {
    for (int c = 0; c < 81; ++c) {
        if (int d = position.digit[c]) {
            for (int u : kGeometry.cellUnits[c]) {
                m_placed[u] |= bitOf(d);
            }
            continue;
        }
        m_open.add(c);
        unsigned mask = position.candidates[c];
        if (digitCount(mask) == 2) {
            m_bivalue.add(c);
        }
        for (; mask; mask &= mask - 1) {
            int d = firstDigit(mask);
            m_cellsWith[d].add(c);
            for (int k = 0; k < 3; ++k) {
                m_places[kGeometry.cellUnits[c][k]][d] |=
                    static_cast<std::uint16_t>(1u << kGeometry.indexInUnit[c][k]);
            }
        }
    }
}

const Technique& StepSink::technique() const {
    return techniques()[static_cast<size_t>(m_technique)];
}

namespace {

void sortUnique(std::vector<Candidate>& list) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

// "4", "4 and 7", "4, 7 and 9".
std::string digitsAnd(std::uint16_t mask) {
    std::string s;
    int n = digitCount(mask);
    int i = 0;
    for (unsigned m = mask; m; m &= m - 1, ++i) {
        if (i) {
            s += i == n - 1 ? " and " : ", ";
        }
        s += static_cast<char>('0' + firstDigit(m));
    }
    return s;
}

// "4", "4 と 7".
std::string digitsTo(std::uint16_t mask) {
    std::string s;
    for (unsigned m = mask; m; m &= m - 1) {
        if (!s.empty()) {
            s += " と ";
        }
        s += static_cast<char>('0' + firstDigit(m));
    }
    return s;
}

// The cells of a list, grouped by the digits each loses (or gains), in reading order of
// each group's first cell.
std::vector<std::pair<std::uint16_t, CellSet>> groups(const std::vector<Candidate>& list) {
    std::array<std::uint16_t, 81> mask{};
    for (const Candidate& c : list) {
        mask[c.cell] |= bitOf(c.digit);
    }
    std::vector<std::pair<std::uint16_t, CellSet>> out;
    for (int c = 0; c < 81; ++c) {
        if (!mask[c]) {
            continue;
        }
        auto same =
            std::find_if(out.begin(), out.end(), [&](const auto& g) { return g.first == mask[c]; });
        if (same == out.end()) {
            out.push_back({mask[c], CellSet::of(c)});
        } else {
            same->second.add(c);
        }
    }
    return out;
}

void concludes(const Step& step, std::string& japanese, std::string& english) {
    std::string ja;
    std::string en;
    for (const auto& [digits, cells] : groups(step.placements)) {
        ja += (ja.empty() ? "" : "、") + cellNames(cells) + " は " + digitsTo(digits);
        en += (en.empty() ? "" : "; ") + digitsAnd(digits) + " goes in " + cellNames(cells);
    }
    for (const auto& [digits, cells] : groups(step.eliminations)) {
        ja += (ja.empty() ? "" : "、") + cellNames(cells) + " から " + digitsTo(digits) + " を消す";
        en += (en.empty() ? "" : "; ") + digitsAnd(digits) +
              (digitCount(digits) == 1 ? " goes from " : " go from ") + cellNames(cells);
    }
    japanese += ": " + ja;
    english += ": " + en;
}

}  // namespace

void StepSink::add(Step step, std::string japanese, std::string english) {
    if (done()) {
        return;
    }
    std::erase_if(step.eliminations, [&](const Candidate& c) {
        return !(m_position.candidates[c.cell] & bitOf(c.digit));
    });
    std::erase_if(step.placements, [&](const Candidate& c) { return m_position.digit[c.cell]; });
    sortUnique(step.eliminations);
    sortUnique(step.placements);
    if (step.eliminations.empty() && step.placements.empty()) {
        return;
    }
    if (m_removing &&
        !std::binary_search(step.eliminations.begin(), step.eliminations.end(), *m_removing)) {
        return;
    }
    for (const Step& earlier : m_steps) {
        if (earlier.eliminations == step.eliminations && earlier.placements == step.placements) {
            return;
        }
    }
    step.technique = m_technique;
    concludes(step, japanese, english);
    step.japanese = std::move(japanese);
    step.english = std::move(english);
    m_steps.push_back(std::move(step));
}

std::string cellName(int cell) {
    return {'[', static_cast<char>('1' + rowOf(cell)), ',', static_cast<char>('1' + colOf(cell)),
            ']'};
}

std::string cellNames(const CellSet& cells) {
    std::string s;
    for (int c : cells) {
        if (!s.empty()) {
            s += ' ';
        }
        s += cellName(c);
    }
    return s;
}

std::string digitNames(std::uint16_t digits) {
    std::string s;
    for (unsigned m = digits; m; m &= m - 1) {
        if (!s.empty()) {
            s += ' ';
        }
        s += static_cast<char>('0' + firstDigit(m));
    }
    return s;
}

std::string unitEnglish(int unit) {
    static const char* const kind[] = {"row ", "column ", "box "};
    return kind[unit / 9] + std::to_string(unit % 9 + 1);
}

std::string unitJapanese(int unit) {
    static const char* const kind[] = {"行 ", "列 ", "ブロック "};
    return kind[unit / 9] + std::to_string(unit % 9 + 1);
}

std::string unitsEnglish(const std::vector<int>& units) {
    static const char* const kind[] = {"rows", "columns", "boxes"};
    std::string s = units.empty() ? "" : kind[units[0] / 9];
    for (int u : units) {
        s += ' ' + std::to_string(u % 9 + 1);
    }
    return s;
}

std::string unitsJapanese(const std::vector<int>& units) {
    static const char* const kind[] = {"行", "列", "ブロック"};
    std::string s = units.empty() ? "" : kind[units[0] / 9];
    for (int u : units) {
        s += ' ' + std::to_string(u % 9 + 1);
    }
    return s;
}

}  // namespace solve
