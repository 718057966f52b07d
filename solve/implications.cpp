// SPDX-License-Identifier: MIT
#include "solve/implications.h"

#include <algorithm>

namespace solve {

namespace {

constexpr std::int16_t kPremise = -1;
constexpr std::int16_t kUnitReason = 100;  // 100 + u: the last place in unit u

int candidateIndex(int cell, int digit) {
    return cell * 9 + digit - 1;
}

}  // namespace

Implications::Implications(const Grid& grid, bool net) : m_grid(grid), m_net(net) {}

Contradiction Implications::run(Assumption premise) {
    m_on = {};
    m_off = {};
    m_found.clear();
    m_order.fill(-1);
    m_contradiction = {};
    for (int c = 0; c < 81; ++c) {
        m_candidates[static_cast<size_t>(c)] = m_grid.candidates(c);
    }
    for (int u = 0; u < 27; ++u) {
        m_placed[static_cast<size_t>(u)] = m_grid.placedIn(u);
        for (int d = 1; d <= 9; ++d) {
            m_places[static_cast<size_t>(u)][static_cast<size_t>(d)] = m_grid.placesIn(u, d);
        }
    }
    bool ok = premise.on ? setOn(premise.candidate, kPremise) : setOff(premise.candidate, kPremise);
    for (size_t i = 0; ok && i < m_found.size(); ++i) {
        Assumption a = m_found[i];
        int cell = a.cell();
        int digit = a.digit();
        if (a.on) {
            for (unsigned m = m_candidates[static_cast<size_t>(cell)] & ~bitOf(digit); ok && m;
                 m &= m - 1) {
                ok = setOff(candidateIndex(cell, firstDigit(m)), a.candidate);
            }
            for (int p : peersOf(cell) & m_grid.cellsWith(digit)) {
                if (!ok) {
                    break;
                }
                if (m_candidates[static_cast<size_t>(p)] & bitOf(digit)) {
                    ok = setOff(candidateIndex(p, digit), a.candidate);
                }
            }
            continue;
        }
        // A deletion: the singles it leaves (nets), or the strong links of the position
        // (chains).
        std::uint16_t left =
            m_net ? m_candidates[static_cast<size_t>(cell)]
                  : static_cast<std::uint16_t>(m_grid.candidates(cell) & ~bitOf(digit));
        if (digitCount(left) == 1 && (m_net || m_grid.bivalue().has(cell))) {
            ok = setOn(candidateIndex(cell, firstDigit(left)), static_cast<std::int16_t>(cell));
        }
        for (int k = 0; ok && k < 3; ++k) {
            int u = kGeometry.cellUnits[cell][k];
            if (m_placed[static_cast<size_t>(u)] & bitOf(digit)) {
                continue;
            }
            std::uint16_t places =
                m_net ? m_places[static_cast<size_t>(u)][static_cast<size_t>(digit)]
                      : static_cast<std::uint16_t>(m_grid.placesIn(u, digit) &
                                                   ~(1u << kGeometry.indexInUnit[cell][k]));
            if (std::popcount(places) == 1 &&
                (m_net || digitCount(m_grid.placesIn(u, digit)) == 2)) {
                int p = kGeometry.unitCells[u][lowestIndex(places)];
                ok = setOn(candidateIndex(p, digit), static_cast<std::int16_t>(kUnitReason + u));
            }
        }
    }
    return m_contradiction;
}

bool Implications::setOn(int candidate, std::int16_t reason) {
    int cell = candidate / 9;
    int digit = candidate % 9 + 1;
    if (m_on.has(cell, digit)) {
        return true;
    }
    Assumption a{static_cast<std::int16_t>(candidate), true};
    if (m_off.has(cell, digit)) {
        m_contradiction = {Contradiction::Both, a.candidate, -1, -1, 0};
    }
    m_on.add(cell, digit);
    m_order[static_cast<size_t>(index(a))] = static_cast<std::int16_t>(m_found.size());
    m_reason[static_cast<size_t>(index(a))] = reason;
    m_found.push_back(a);
    for (int u : kGeometry.cellUnits[cell]) {
        m_placed[u] |= bitOf(digit);
    }
    return m_contradiction.kind == Contradiction::None;
}

bool Implications::setOff(int candidate, std::int16_t reason) {
    int cell = candidate / 9;
    int digit = candidate % 9 + 1;
    if (m_off.has(cell, digit)) {
        return true;
    }
    Assumption a{static_cast<std::int16_t>(candidate), false};
    m_off.add(cell, digit);
    m_order[static_cast<size_t>(index(a))] = static_cast<std::int16_t>(m_found.size());
    m_reason[static_cast<size_t>(index(a))] = reason;
    m_found.push_back(a);
    if (m_on.has(cell, digit)) {
        m_contradiction = {Contradiction::Both, a.candidate, -1, -1, 0};
        return false;
    }
    m_candidates[static_cast<size_t>(cell)] &= static_cast<std::uint16_t>(~bitOf(digit));
    if (!m_candidates[static_cast<size_t>(cell)]) {
        m_contradiction = {Contradiction::EmptyCell, -1, static_cast<std::int8_t>(cell), -1, 0};
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        int u = kGeometry.cellUnits[cell][k];
        auto& places = m_places[static_cast<size_t>(u)][static_cast<size_t>(digit)];
        places &= static_cast<std::uint16_t>(~(1u << kGeometry.indexInUnit[cell][k]));
        if (!places && !(m_placed[static_cast<size_t>(u)] & bitOf(digit))) {
            m_contradiction = {Contradiction::NoPlace, -1, -1, static_cast<std::int8_t>(u),
                               static_cast<std::int8_t>(digit)};
            return false;
        }
    }
    return true;
}

std::vector<Assumption> Implications::reasons(Assumption a) const {
    std::int16_t r = m_reason[static_cast<size_t>(index(a))];
    if (r == kPremise) {
        return {};
    }
    if (!a.on) {
        return {Assumption{r, true}};
    }
    std::vector<Assumption> out;
    int cell = a.cell();
    int digit = a.digit();
    if (r < kUnitReason) {
        for (unsigned m = m_grid.candidates(cell) & ~bitOf(digit); m; m &= m - 1) {
            out.push_back({static_cast<std::int16_t>(candidateIndex(cell, firstDigit(m))), false});
        }
        return out;
    }
    int u = r - kUnitReason;
    for (unsigned m = m_grid.placesIn(u, digit); m; m &= m - 1) {
        int p = kGeometry.unitCells[u][lowestIndex(m)];
        if (p != cell) {
            out.push_back({static_cast<std::int16_t>(candidateIndex(p, digit)), false});
        }
    }
    return out;
}

std::vector<Assumption> Implications::goalsOf(const Contradiction& c) const {
    std::vector<Assumption> goals;
    switch (c.kind) {
        case Contradiction::None:
            break;
        case Contradiction::Both:
            goals = {{c.candidate, true}, {c.candidate, false}};
            break;
        case Contradiction::EmptyCell:
            for (unsigned m = m_grid.candidates(c.cell); m; m &= m - 1) {
                goals.push_back(
                    {static_cast<std::int16_t>(candidateIndex(c.cell, firstDigit(m))), false});
            }
            break;
        case Contradiction::NoPlace:
            for (unsigned m = m_grid.placesIn(c.unit, c.digit); m; m &= m - 1) {
                int p = kGeometry.unitCells[c.unit][lowestIndex(m)];
                goals.push_back({static_cast<std::int16_t>(candidateIndex(p, c.digit)), false});
            }
            break;
    }
    return goals;
}

std::vector<Assumption> Implications::proof(const std::vector<Assumption>& goals) const {
    std::vector<bool> in(1458);
    std::vector<Assumption> todo = goals;
    std::vector<Assumption> out;
    while (!todo.empty()) {
        Assumption a = todo.back();
        todo.pop_back();
        if (in[static_cast<size_t>(index(a))]) {
            continue;
        }
        in[static_cast<size_t>(index(a))] = true;
        out.push_back(a);
        for (Assumption r : reasons(a)) {
            todo.push_back(r);
        }
    }
    std::sort(out.begin(), out.end(), [&](Assumption x, Assumption y) {
        return m_order[static_cast<size_t>(index(x))] < m_order[static_cast<size_t>(index(y))];
    });
    return out;
}

std::vector<ChainNode> Implications::branches(const std::vector<Assumption>& goals) const {
    std::vector<bool> covered(1458);
    std::vector<ChainNode> out;
    std::vector<Assumption> done;  // covered, in the order covered
    // The reason found first: the shortest way back.
    auto mainReason = [&](Assumption a) {
        std::vector<Assumption> rs = reasons(a);
        return *std::min_element(rs.begin(), rs.end(), [&](Assumption x, Assumption y) {
            return m_order[static_cast<size_t>(index(x))] < m_order[static_cast<size_t>(index(y))];
        });
    };
    // A branch from the premise, or from an assumption some branch holds, to `end` (and on
    // to `then` when given).
    auto branch = [&](Assumption end, const Assumption* then) {
        std::vector<Assumption> path{end};
        Assumption x = end;
        while (!covered[static_cast<size_t>(index(x))] &&
               m_reason[static_cast<size_t>(index(x))] != kPremise) {
            x = mainReason(x);
            path.push_back(x);
        }
        std::reverse(path.begin(), path.end());
        if (then) {
            path.push_back(*then);
        }
        for (size_t i = 0; i < path.size(); ++i) {
            const Assumption& a = path[i];
            Link next = i + 1 == path.size() ? Link::None : a.on ? Link::Weak : Link::Strong;
            out.push_back({CellSet::of(a.cell()), bitOf(a.digit()), next});
            if (!covered[static_cast<size_t>(index(a))]) {
                covered[static_cast<size_t>(index(a))] = true;
                done.push_back(a);
            }
        }
    };
    for (const Assumption& g : goals) {
        branch(g, nullptr);
    }
    // Every other reason of a candidate set by a single gets a branch that ends at it.
    for (size_t i = 0; i < done.size(); ++i) {
        Assumption a = done[i];
        if (!a.on || m_reason[static_cast<size_t>(index(a))] == kPremise) {
            continue;
        }
        std::vector<Assumption> rs = reasons(a);
        if (rs.size() < 2) {
            continue;
        }
        Assumption first = mainReason(a);
        for (const Assumption& r : rs) {
            if (!(r == first)) {
                branch(r, &a);
            }
        }
    }
    return out;
}

}  // namespace solve
