// SPDX-License-Identifier: MIT
#include "solve/chain_finder.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

#include "solve/candidate_set.h"
#include "solve/chain_notation.h"

namespace solve {

namespace {

// A chain found: its literals in a graph, whether the link from its last node back to the
// first closes it, and what it concludes; `order` is when it was found.
struct Found {
    int links = 0;
    int order = 0;
    const LinkGraph* graph = nullptr;
    std::vector<Literal> path;
    bool closed = false;
    CandidateSet eliminations;
    CandidateSet placements;
};

// No candidate stands in two of the first `count` nodes of the chain.
bool simple(const LinkGraph& graph, const std::vector<Literal>& path, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const LinkNode& a = graph.node(path[i].node);
        for (size_t j = i + 1; j < count; ++j) {
            const LinkNode& b = graph.node(path[j].node);
            if (a.digit == b.digit && a.cells.intersects(b.cells)) {
                return false;
            }
        }
    }
    return true;
}

// Takes the chain's own candidates out of what it concludes (a chain that passes through a
// candidate it would take away says more than it shows); false when nothing is left.
bool dropNodes(const LinkGraph& graph, const std::vector<Literal>& path, CandidateSet& out) {
    for (const Literal& l : path) {
        const LinkNode& n = graph.node(l.node);
        for (int c : n.cells) {
            out.remove(c, n.digit);
        }
    }
    return !out.empty();
}

bool hasGroup(const LinkGraph& graph, const std::vector<Literal>& path) {
    return std::any_of(path.begin(), path.end(),
                       [&](const Literal& l) { return graph.node(l.node).group(); });
}

void addCells(const CellSet& cells, int digit, CandidateSet& out) {
    for (int c : cells) {
        out.add(c, digit);
    }
}

void addOtherDigits(const Grid& grid, int cell, std::uint16_t keep, CandidateSet& out) {
    for (unsigned m = grid.candidates(cell) & ~keep; m; m &= m - 1) {
        out.add(cell, firstDigit(m));
    }
}

// The candidates weakly linked to both `a` and `b` (neither of them).
void weakToBoth(const Grid& grid, const LinkNode& a, const LinkNode& b, CandidateSet& out) {
    if (a.digit == b.digit) {
        addCells(a.seenBy & b.seenBy & grid.cellsWith(a.digit), a.digit, out);
        return;
    }
    if (!a.group() && a.cell == b.cell) {
        addOtherDigits(grid, a.cell, bitOf(a.digit) | bitOf(b.digit), out);
        return;
    }
    // Another digit's candidate in one end's cell, which sees the other end.
    if (!a.group() && (grid.candidates(a.cell) & bitOf(b.digit)) && b.seenBy.has(a.cell)) {
        out.add(a.cell, b.digit);
    }
    if (!b.group() && (grid.candidates(b.cell) & bitOf(a.digit)) && a.seenBy.has(b.cell)) {
        out.add(b.cell, a.digit);
    }
}

// Whether anything is weakly linked to both `a` and `b`, without listing it.
bool anyWeakToBoth(const Grid& grid, const LinkNode& a, const LinkNode& b) {
    if (a.digit == b.digit) {
        return (a.seenBy & b.seenBy & grid.cellsWith(a.digit)).any();
    }
    CandidateSet out;
    weakToBoth(grid, a, b, out);
    return !out.empty();
}

void addStep(StepSink& sink, const Found& f) {
    const LinkGraph& graph = *f.graph;
    Step step;
    for (size_t i = 0; i < f.path.size(); ++i) {
        const LinkNode& n = graph.node(f.path[i].node);
        Link next = Link::None;
        if (i + 1 < f.path.size() || f.closed) {
            next = f.path[i].on ? Link::Weak : Link::Strong;
        }
        step.chain.push_back({n.cells, bitOf(n.digit), next});
        step.digits |= bitOf(n.digit);
        for (int c : n.cells) {
            step.cells.push_back({static_cast<std::uint8_t>(c), bitOf(n.digit),
                                  f.path[i].on ? Role::ColorA : Role::ColorB});
        }
    }
    if (f.closed) {
        const LinkNode& n = graph.node(f.path[0].node);
        step.chain.push_back({n.cells, bitOf(n.digit), Link::None});
    }
    step.eliminations = f.eliminations.list();
    step.placements = f.placements.list();
    std::string text =
        chainNotation(step.chain) + " => " + conclusionNotation(step.eliminations, step.placements);
    const Technique& t = sink.technique();
    sink.add(std::move(step), std::string(t.japanese) + " " + text,
             std::string(t.english) + " " + text);
}

}  // namespace

void findChains(const Grid& grid, StepSink& sink, const ChainRules& rules) {
    // A search for the first step keeps the shortest chain so far and searches no further.
    bool firstOnly = sink.firstOnly();
    bool discontinuous = rules.shape == ChainShape::DiscontinuousLoop;
    // A loop's length counts the link that closes it.
    int closing = rules.shape == ChainShape::ContinuousLoop ? 1 : 0;
    std::vector<Found> found;
    // What each chain concludes, and the chain in `found` that concludes it.
    std::map<std::pair<CandidateSet, CandidateSet>, size_t> known;
    int best = INT_MAX;
    int order = 0;

    // Keeps `f` unless a chain as short concludes the same; false when it is dropped.
    auto keep = [&](Found&& f) {
        f.order = order++;
        if (firstOnly) {
            best = f.links;
            found.assign(1, std::move(f));
            return;
        }
        auto [at, added] =
            known.emplace(std::make_pair(f.eliminations, f.placements), found.size());
        if (added) {
            found.push_back(std::move(f));
        } else if (f.links < found[at->second].links) {
            found[at->second] = std::move(f);
        }
    };
    // Whether a chain of `links` links that concludes this could still be kept.
    auto wanted = [&](const CandidateSet& eliminations, const CandidateSet& placements, int links) {
        if (firstOnly) {
            return links < best;
        }
        auto at = known.find(std::make_pair(eliminations, placements));
        return at == known.end() || links < found[at->second].links;
    };

    std::vector<std::unique_ptr<LinkGraph>> graphs;
    auto searchGraph = [&](const LinkGraph& graph) {
        ChainSearch search(graph);
        for (int s = 0; s < graph.size(); ++s) {
            const LinkNode& start = graph.node(s);
            if (discontinuous && start.group()) {
                continue;
            }
            for (int startOn = discontinuous ? 1 : 0; startOn >= 0; --startOn) {
                int maxLinks = best == INT_MAX ? INT_MAX / 2 : best - 1 - closing;
                search.run({s, startOn != 0}, maxLinks, [&](Literal lit, int links) {
                    const LinkNode& end = graph.node(lit.node);
                    // What the end must be, before anything is worked out.
                    bool fits = false;
                    switch (rules.shape) {
                        case ChainShape::Open:
                            fits = lit.on && lit.node != s && links >= 3 &&
                                   (!rules.sameDigitEnds || end.digit == start.digit) &&
                                   (rules.weakEnds || !graph.weakLinked(s, lit.node)) &&
                                   anyWeakToBoth(grid, start, end);
                            break;
                        case ChainShape::ContinuousLoop:
                            fits = lit.on && lit.node != s && links >= 3 &&
                                   graph.weakLinked(s, lit.node);
                            break;
                        case ChainShape::DiscontinuousLoop:
                            fits = lit.node == s && lit.on != (startOn != 0);
                            break;
                    }
                    if (!fits) {
                        return false;
                    }
                    Found f;
                    f.graph = &graph;
                    f.links = links + closing;
                    switch (rules.shape) {
                        case ChainShape::Open:
                            weakToBoth(grid, start, end, f.eliminations);
                            if (!wanted(f.eliminations, f.placements, f.links)) {
                                return false;
                            }
                            f.path = search.path(lit);
                            if (!simple(graph, f.path, f.path.size()) ||
                                !dropNodes(graph, f.path, f.eliminations) ||
                                !wanted(f.eliminations, f.placements, f.links)) {
                                return false;
                            }
                            break;
                        case ChainShape::ContinuousLoop:
                            f.path = search.path(lit);
                            f.closed = true;
                            if (!simple(graph, f.path, f.path.size())) {
                                return false;
                            }
                            for (size_t i = 0; i < f.path.size(); ++i) {
                                if (!f.path[i].on) {
                                    continue;
                                }
                                // Exactly one of this weak link's nodes holds.
                                const LinkNode& a = graph.node(f.path[i].node);
                                const LinkNode& b =
                                    graph.node(f.path[(i + 1) % f.path.size()].node);
                                if (!a.group() && a.cell == b.cell) {
                                    addOtherDigits(grid, a.cell, bitOf(a.digit) | bitOf(b.digit),
                                                   f.eliminations);
                                } else {
                                    addCells(a.seenBy & b.seenBy & grid.cellsWith(a.digit), a.digit,
                                             f.eliminations);
                                }
                            }
                            if (!dropNodes(graph, f.path, f.eliminations) ||
                                !wanted(f.eliminations, f.placements, f.links)) {
                                return false;
                            }
                            break;
                        case ChainShape::DiscontinuousLoop:
                            (startOn ? f.eliminations : f.placements).add(start.cell, start.digit);
                            if (!wanted(f.eliminations, f.placements, f.links)) {
                                return false;
                            }
                            f.path = search.path(lit);
                            if (!simple(graph, f.path, f.path.size() - 1)) {
                                return false;
                            }
                            break;
                    }
                    if (rules.needsGroup && !hasGroup(graph, f.path)) {
                        return false;
                    }
                    keep(std::move(f));
                    return firstOnly;
                });
            }
        }
    };

    if (rules.perDigit) {
        for (int d = 1; d <= 9; ++d) {
            graphs.push_back(std::make_unique<LinkGraph>(grid, bitOf(d), rules.kinds));
            searchGraph(*graphs.back());
        }
    } else if (rules.kinds == kAllLinks) {
        searchGraph(grid.shared<CandidateLinks>().graph);
    } else if (rules.kinds == (kAllLinks | kGroups)) {
        searchGraph(grid.shared<GroupedLinks>().graph);
    } else {
        graphs.push_back(std::make_unique<LinkGraph>(grid, kAllDigits, rules.kinds));
        searchGraph(*graphs.back());
    }

    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.links != b.links ? a.links < b.links : a.order < b.order;
    });
    for (const Found& f : found) {
        addStep(sink, f);
        if (sink.done()) {
            return;
        }
    }
}

}  // namespace solve
