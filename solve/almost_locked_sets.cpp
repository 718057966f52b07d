// SPDX-License-Identifier: MIT
// Almost locked sets (solve/als.h) linked by restricted common candidates. ALS-XZ: A and B
// share x, which stands in at most one of them, so the other is locked and a digit z of both
// stands in A or B: z leaves the cells that see all of its places in both. With two such
// digits (doubly linked) each set keeps its other digits to itself and x and y each stand
// in one of them. ALS-XY-wing: A and B each linked to a pivot C, by x and y; ALS-XY-chain:
// four sets or more A1 - A2 - ... - An, each link's digit other than the one before: if z
// is not in A1, each set in turn is locked, so z is in A1 or An. Death blossom: a stem cell
// whose every candidate d sees all the d of a petal (a set holding d), the petals sharing a
// digit z the stem lacks: whichever digit the stem takes, its petal is locked and holds z.
// Each step's sentence gives it as a chain of sets (solve/chain_notation.h):
//   (3=1)r1c23-(1=3)r5c2 => r3c1<>3
#include <algorithm>
#include <climits>
#include <map>
#include <tuple>

#include "solve/als.h"
#include "solve/chain_notation.h"
#include "solve/finders.h"

namespace solve {

namespace {

Candidate candidate(int cell, int digit) {
    return {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)};
}

void eliminate(const CellSet& cells, int digit, Step& step) {
    for (int c : cells) {
        step.eliminations.push_back(candidate(c, digit));
    }
}

// A set as a chain node on one of its digits.
ChainNode node(const AlmostLockedSet& als, int digit, Link next) {
    return {als.cells, bitOf(digit), next};
}

void addSets(Step& step, const std::vector<const AlmostLockedSet*>& sets) {
    for (const AlmostLockedSet* als : sets) {
        step.digits |= als->digits;
        for (int c : als->cells) {
            step.cells.push_back({static_cast<std::uint8_t>(c), als->digits, Role::Subset});
        }
    }
}

void addStep(StepSink& sink, Step step) {
    std::sort(step.eliminations.begin(), step.eliminations.end());
    step.eliminations.erase(std::unique(step.eliminations.begin(), step.eliminations.end()),
                            step.eliminations.end());
    std::string text =
        chainNotation(step.chain) + " => " + conclusionNotation(step.eliminations, {});
    const Technique& t = sink.technique();
    sink.add(std::move(step), std::string(t.japanese) + " " + text,
             std::string(t.english) + " " + text);
}

}  // namespace

// Pairs of sets in the order found (solve/als.h), the first before the second; for each,
// the digits z ascending (a step each), or the doubly linked pair's one step.
void findAlsXz(const Grid& grid, StepSink& sink) {
    const AlsLinks& g = grid.shared<AlsLinks>();
    for (size_t i = 0; i < g.sets.size(); ++i) {
        const AlmostLockedSet& a = g.sets[i];
        for (auto [j, rc] : g.links[i]) {
            if (j < static_cast<int>(i) || digitCount(rc) > 2) {
                continue;
            }
            const AlmostLockedSet& b = g.sets[static_cast<size_t>(j)];
            std::uint16_t others = a.digits & b.digits & ~rc;
            int x = firstDigit(rc);
            if (digitCount(rc) == 1) {
                for (unsigned m = others; m; m &= m - 1) {
                    int z = firstDigit(m);
                    Step step;
                    eliminate(seeingBoth(grid, a, b, z), z, step);
                    if (step.eliminations.empty()) {
                        continue;
                    }
                    step.chain = {node(a, z, Link::Strong), node(a, x, Link::Weak),
                                  node(b, x, Link::Strong), node(b, z, Link::None)};
                    addSets(step, {&a, &b});
                    addStep(sink, std::move(step));
                    if (sink.done()) {
                        return;
                    }
                }
                continue;
            }
            // Doubly linked: a continuous loop through both sets.
            int y = firstDigit(rc & (rc - 1));
            Step step;
            for (unsigned m = a.digits & b.digits; m; m &= m - 1) {
                eliminate(seeingBoth(grid, a, b, firstDigit(m)), firstDigit(m), step);
            }
            for (const AlmostLockedSet* one : {&a, &b}) {
                const AlmostLockedSet* other = one == &a ? &b : &a;
                for (unsigned m = one->digits & ~rc; m; m &= m - 1) {
                    int d = firstDigit(m);
                    eliminate(one->seenBy[d] & (grid.cellsWith(d) - other->cells), d, step);
                }
            }
            if (step.eliminations.empty()) {
                continue;
            }
            step.chain = {node(a, x, Link::Strong), node(a, y, Link::Weak),
                          node(b, y, Link::Strong), node(b, x, Link::Weak), node(a, x, Link::None)};
            addSets(step, {&a, &b});
            addStep(sink, std::move(step));
            if (sink.done()) {
                return;
            }
        }
    }
}

// Pivots in the order found; for each, pairs of its linked sets in order, the links'
// digits x and y ascending, then z ascending.
void findAlsXyWing(const Grid& grid, StepSink& sink) {
    const AlsLinks& g = grid.shared<AlsLinks>();
    for (size_t ci = 0; ci < g.sets.size(); ++ci) {
        const AlmostLockedSet& c = g.sets[ci];
        const auto& around = g.links[ci];
        for (size_t p = 0; p < around.size(); ++p) {
            for (size_t q = p + 1; q < around.size(); ++q) {
                const AlmostLockedSet& a = g.sets[static_cast<size_t>(around[p].first)];
                const AlmostLockedSet& b = g.sets[static_cast<size_t>(around[q].first)];
                if (a.cells.intersects(b.cells)) {
                    continue;
                }
                for (unsigned mx = around[p].second; mx; mx &= mx - 1) {
                    for (unsigned my = around[q].second; my; my &= my - 1) {
                        int x = firstDigit(mx);
                        int y = firstDigit(my);
                        if (x == y) {
                            continue;
                        }
                        for (unsigned m = a.digits & b.digits & ~(bitOf(x) | bitOf(y)); m;
                             m &= m - 1) {
                            int z = firstDigit(m);
                            Step step;
                            eliminate(seeingBoth(grid, a, b, z) - c.cells, z, step);
                            if (step.eliminations.empty()) {
                                continue;
                            }
                            step.chain = {node(a, z, Link::Strong), node(a, x, Link::Weak),
                                          node(c, x, Link::Strong), node(c, y, Link::Weak),
                                          node(b, y, Link::Strong), node(b, z, Link::None)};
                            addSets(step, {&a, &c, &b});
                            addStep(sink, std::move(step));
                            if (sink.done()) {
                                return;
                            }
                        }
                    }
                }
            }
        }
    }
}

// Chains of four to six sets, shortest first; among equals, by their first set (in the
// order found, the first of its two ends), the digit z ascending, then breadth-first.
void findAlsXyChain(const Grid& grid, StepSink& sink) {
    constexpr int kMinSets = 4;
    constexpr int kMaxSets = 6;
    const AlsLinks& g = grid.shared<AlsLinks>();
    int count = static_cast<int>(g.sets.size());
    // A state: a set, and the digit its link to the set before it stands on (for the first
    // set, z: the chain assumes z is not there).
    struct State {
        int set;
        int digit;
        int from;  // the state before it, -1 for the first
    };
    // A chain kept: its sets with the digits that link them, z and what it takes away.
    struct Found {
        int sets;
        int order;
        std::vector<State> path;
        int z;
        CellSet gone;
    };
    // The shortest chain for each conclusion (z and its cells), the first of equals.
    std::map<std::tuple<int, std::uint64_t, std::uint64_t>, Found> kept;
    int best = INT_MAX;
    int order = 0;
    std::vector<State> states;
    std::vector<std::uint16_t> seen(static_cast<size_t>(count));
    std::vector<char> isEnd(static_cast<size_t>(count));
    std::vector<int> ends;
    for (int first = 0; first < count; ++first) {
        const AlmostLockedSet& a = g.sets[static_cast<size_t>(first)];
        for (unsigned mz = a.digits; mz; mz &= mz - 1) {
            int z = firstDigit(mz);
            CellSet targets = a.seenBy[z] & grid.cellsWith(z);
            if (targets.empty() || best <= kMinSets) {  // nothing shorter to find
                continue;
            }
            // The sets a chain could end at: z in all their cells that hold it sees a target.
            // A chain read backwards is the same chain: it is searched from its end found
            // first, so it ends at a set found after that.
            ends.clear();
            for (int t : targets) {
                for (int c : peersOf(t) & grid.cellsWith(z)) {
                    for (int j : g.firstAt(z, c)) {
                        if (!isEnd[static_cast<size_t>(j)] && j > first &&
                            g.sets[static_cast<size_t>(j)].seenBy[z].has(t)) {
                            isEnd[static_cast<size_t>(j)] = 1;
                            ends.push_back(j);
                        }
                    }
                }
            }
            if (ends.empty()) {
                continue;
            }
            std::fill(seen.begin(), seen.end(), 0);
            states.assign(1, {first, z, -1});
            seen[static_cast<size_t>(first)] = kAllDigits;
            size_t levelStart = 0;
            int limit = best == INT_MAX ? kMaxSets : best - 1;
            for (int sets = 2; sets <= limit; ++sets) {
                size_t levelEnd = states.size();
                for (size_t s = levelStart; s < levelEnd; ++s) {
                    State at = states[s];
                    for (auto [next, rc] : g.links[static_cast<size_t>(at.set)]) {
                        for (unsigned m = rc & ~bitOf(at.digit); m; m &= m - 1) {
                            int x = firstDigit(m);
                            size_t n = static_cast<size_t>(next);
                            if ((seen[n] & bitOf(x)) || (sets == limit && !isEnd[n])) {
                                continue;
                            }
                            seen[n] |= bitOf(x);
                            states.push_back({next, x, static_cast<int>(s)});
                        }
                    }
                }
                levelStart = levelEnd;
                if (sets < kMinSets) {
                    continue;
                }
                for (size_t s = levelEnd; s < states.size(); ++s) {
                    const State& end = states[s];
                    const AlmostLockedSet& b = g.sets[static_cast<size_t>(end.set)];
                    if (!(b.digits & bitOf(z)) || end.digit == z) {
                        continue;
                    }
                    CellSet gone = targets & b.seenBy[z];
                    if (gone.empty()) {
                        continue;
                    }
                    // The chain's sets, last first; they must not share a cell.
                    std::vector<State> path;
                    CellSet all;
                    bool apart = true;
                    for (int k = static_cast<int>(s); k >= 0;
                         k = states[static_cast<size_t>(k)].from) {
                        const State& st = states[static_cast<size_t>(k)];
                        const CellSet& cells = g.sets[static_cast<size_t>(st.set)].cells;
                        apart &= !all.intersects(cells);
                        all |= cells;
                        path.push_back(st);
                    }
                    gone -= all;
                    if (!apart || gone.empty()) {
                        continue;
                    }
                    std::reverse(path.begin(), path.end());
                    Found f{sets, order++, std::move(path), z, gone};
                    auto [at, added] = kept.emplace(std::make_tuple(z, gone.lo, gone.hi), f);
                    if (!added && sets < at->second.sets) {
                        at->second = std::move(f);
                    }
                    if (sink.firstOnly()) {
                        best = std::min(best, sets);
                        break;
                    }
                }
                if (sink.firstOnly() && best == sets) {
                    break;
                }
            }
            for (int j : ends) {
                isEnd[static_cast<size_t>(j)] = 0;
            }
        }
    }
    std::vector<Found*> found;
    for (auto& [key, f] : kept) {
        found.push_back(&f);
    }
    std::sort(found.begin(), found.end(), [](const Found* x, const Found* y) {
        return x->sets != y->sets ? x->sets < y->sets : x->order < y->order;
    });
    for (const Found* f : found) {
        Step step;
        std::vector<const AlmostLockedSet*> chainSets;
        for (size_t k = 0; k < f->path.size(); ++k) {
            const AlmostLockedSet& als = g.sets[static_cast<size_t>(f->path[k].set)];
            bool last = k + 1 == f->path.size();
            step.chain.push_back(node(als, f->path[k].digit, Link::Strong));
            step.chain.push_back(
                node(als, last ? f->z : f->path[k + 1].digit, last ? Link::None : Link::Weak));
            chainSets.push_back(&als);
        }
        eliminate(f->gone, f->z, step);
        addSets(step, chainSets);
        addStep(sink, std::move(step));
        if (sink.done()) {
            return;
        }
    }
}

// Stems in reading order; for each, the digits z ascending, then the petals chosen for the
// stem's digits in ascending order, each from the sets in the order found.
void findDeathBlossom(const Grid& grid, StepSink& sink) {
    const std::vector<AlmostLockedSet>& sets = grid.shared<AlsLinks>().sets;
    for (int stem : grid.open()) {
        std::uint16_t stemDigits = grid.candidates(stem);
        if (digitCount(stemDigits) < 2) {
            continue;
        }
        for (unsigned mz = kAllDigits & ~stemDigits; mz; mz &= mz - 1) {
            int z = firstDigit(mz);
            // For each of the stem's digits, the petals that could stand for it.
            std::vector<std::vector<int>> petals;
            bool each = true;
            for (unsigned m = stemDigits; m && each; m &= m - 1) {
                int d = firstDigit(m);
                petals.emplace_back();
                for (size_t i = 0; i < sets.size(); ++i) {
                    const AlmostLockedSet& s = sets[i];
                    if ((s.digits & bitOf(z)) && (s.digits & bitOf(d)) && !s.cells.has(stem) &&
                        s.seenBy[d].has(stem) && (s.seenBy[z] & grid.cellsWith(z)).any()) {
                        petals.back().push_back(static_cast<int>(i));
                    }
                }
                each = !petals.back().empty();
            }
            if (!each) {
                continue;
            }
            // Depth-first over the choices, keeping the cells that still see every z.
            std::vector<int> chosen(petals.size());
            auto pick = [&](auto& self, size_t k, CellSet used, CellSet targets) -> bool {
                if (k == petals.size()) {
                    Step step;
                    std::vector<const AlmostLockedSet*> chosenSets;
                    int i = 0;
                    for (unsigned m = stemDigits; m; m &= m - 1, ++i) {
                        const AlmostLockedSet& s =
                            sets[static_cast<size_t>(chosen[static_cast<size_t>(i)])];
                        int d = firstDigit(m);
                        step.chain.push_back({CellSet::of(stem), bitOf(d), Link::Weak});
                        step.chain.push_back(node(s, d, Link::Strong));
                        step.chain.push_back(node(s, z, Link::None));
                        chosenSets.push_back(&s);
                    }
                    step.cells.push_back(
                        {static_cast<std::uint8_t>(stem), stemDigits, Role::Pivot});
                    eliminate(targets, z, step);
                    addSets(step, chosenSets);
                    addStep(sink, std::move(step));
                    return sink.done();
                }
                for (int i : petals[k]) {
                    const AlmostLockedSet& s = sets[static_cast<size_t>(i)];
                    CellSet t = targets & s.seenBy[z];
                    t.remove(stem);
                    if (s.cells.intersects(used) || (t - s.cells).empty()) {
                        continue;
                    }
                    chosen[k] = i;
                    if (self(self, k + 1, used | s.cells, t - s.cells)) {
                        return true;
                    }
                }
                return false;
            };
            if (pick(pick, 0, CellSet::of(stem), grid.cellsWith(z))) {
                return;
            }
        }
    }
}

}  // namespace solve
