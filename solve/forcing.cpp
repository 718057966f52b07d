// SPDX-License-Identifier: MIT
// Forcing chains and nets (solve/implications.h: a chain follows the position's strong links
// alone, a net every single that the deletions leave). A contradiction: a candidate assumed
// set (or deleted) leads to a candidate both set and deleted, a cell without candidates or a
// unit without a place for a digit, so it is deleted (or set). A verity: every candidate of a
// cell, or every place of a digit in a unit, assumed set in turn, leads to the same candidate
// set or deleted, which then holds. The smallest proof comes first (the fewest assumptions
// in it, each counted once); its branches are recorded as chains (Step::chain, each ending
// with Link::None) and written in the players' notation.
#include <algorithm>
#include <map>

#include "solve/chain_notation.h"
#include "solve/finders.h"
#include "solve/implications.h"

namespace solve {

namespace {

Assumption assumption(int cell, int digit, bool on) {
    return {static_cast<std::int16_t>(cell * 9 + digit - 1), on};
}

// "r1c1=1", "r1c1<>1".
std::string assumptionText(Assumption a) {
    std::vector<Candidate> one{
        {static_cast<std::uint8_t>(a.cell()), static_cast<std::uint8_t>(a.digit())}};
    return a.on ? conclusionNotation({}, one) : conclusionNotation(one, {});
}

void conclude(Assumption a, Step& step) {
    Candidate c{static_cast<std::uint8_t>(a.cell()), static_cast<std::uint8_t>(a.digit())};
    (a.on ? step.placements : step.eliminations).push_back(c);
}

void addChainCells(Step& step) {
    for (const ChainNode& n : step.chain) {
        step.digits |= n.digits;
    }
    // Each node's colour: set (A) when the link into it is strong or it opens a branch
    // that leaves by a weak link, deleted (B) otherwise.
    for (size_t i = 0; i < step.chain.size(); ++i) {
        const ChainNode& n = step.chain[i];
        bool first = i == 0 || step.chain[i - 1].next == Link::None;
        bool on = first ? n.next == Link::Weak : step.chain[i - 1].next == Link::Strong;
        step.cells.push_back({static_cast<std::uint8_t>(n.cells.first()), n.digits,
                              on ? Role::ColorA : Role::ColorB});
    }
}

void addStep(StepSink& sink, Step step, const std::string& japanese, const std::string& english) {
    std::string text =
        chainNotation(step.chain) + " => " + conclusionNotation(step.eliminations, step.placements);
    addChainCells(step);
    const Technique& t = sink.technique();
    sink.add(std::move(step), std::string(t.japanese) + ": " + japanese + ": " + text,
             std::string(t.english) + ": " + english + ": " + text);
}

// What every premise of a position leads to, which both kinds of forcing step of a chain (or a
// net) read: for each candidate, the outcome of assuming it set (none when that meets a
// contradiction); the premises that meet one, in order (open cells in reading order, their
// candidates ascending, each set then deleted), with the size of the proof.
template <bool kNet>
struct Premises {
    struct Outcome {
        bool contradicts = true;
        CandidateSet on;
        CandidateSet off;
    };
    struct Contradicting {
        int size;
        Assumption premise;
    };
    std::vector<Outcome> outcome;
    std::vector<Contradicting> contradicting;

    explicit Premises(const Grid& grid) : outcome(729) {
        Implications imp(grid, kNet);
        for (int cell : grid.open()) {
            for (unsigned m = grid.candidates(cell); m; m &= m - 1) {
                for (bool on : {true, false}) {
                    Assumption premise = assumption(cell, firstDigit(m), on);
                    Contradiction c = imp.run(premise);
                    if (c.kind != Contradiction::None) {
                        contradicting.push_back(
                            {static_cast<int>(imp.proof(imp.goalsOf(c)).size()), premise});
                    } else if (on) {
                        Outcome& o = outcome[static_cast<size_t>(premise.candidate)];
                        o.contradicts = false;
                        o.on = imp.set();
                        o.off = imp.deleted();
                    }
                }
            }
        }
    }
};

// The smallest proof first; among equals, premises in order (open cells in reading order,
// their candidates ascending, each set then deleted).
template <bool kNet>
void contradictions(const Grid& grid, StepSink& sink) {
    std::vector<typename Premises<kNet>::Contradicting> found =
        grid.shared<Premises<kNet>>().contradicting;
    Implications imp(grid, kNet);
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.size < b.size; });
    for (const auto& f : found) {
        Contradiction c = imp.run(f.premise);
        Step step;
        step.chain = imp.branches(imp.goalsOf(c));
        conclude({f.premise.candidate, !f.premise.on}, step);
        step.cells.push_back(
            {static_cast<std::uint8_t>(f.premise.cell()), bitOf(f.premise.digit()), Role::Trial});
        std::string en;
        std::string ja;
        switch (c.kind) {
            case Contradiction::Both: {
                Assumption a{c.candidate, true};
                en = assumptionText(a) + " and " + assumptionText({c.candidate, false});
                ja =
                    assumptionText(a) + " かつ " + assumptionText({c.candidate, false}) + " となる";
                step.cells.push_back(
                    {static_cast<std::uint8_t>(a.cell()), bitOf(a.digit()), Role::Contradiction});
                break;
            }
            case Contradiction::EmptyCell:
                en = cellsNotation(CellSet::of(c.cell)) + " without candidates";
                ja = cellsNotation(CellSet::of(c.cell)) + " の候補がなくなる";
                step.cells.push_back({static_cast<std::uint8_t>(c.cell), grid.candidates(c.cell),
                                      Role::Contradiction});
                break;
            case Contradiction::NoPlace:
                en = unitEnglish(c.unit) + " without a place for " + std::to_string(c.digit);
                ja = unitJapanese(c.unit) + " に " + std::to_string(c.digit) + " の場所がなくなる";
                step.units.push_back({static_cast<std::uint8_t>(c.unit), Role::Contradiction});
                break;
            case Contradiction::None:
                break;
        }
        addStep(sink, std::move(step), assumptionText(f.premise) + " とすると " + ja,
                assumptionText(f.premise) + " leads to " + en);
        if (sink.done()) {
            return;
        }
    }
}

// The smallest proof first (its branches' proofs added up); among equals, sources in order
// (open cells in reading order, then units, rows, columns and boxes, with each digit
// ascending), and for each what all its premises lead to in reading order, set before
// deleted. Each conclusion once, from the source with its smallest proof.
template <bool kNet>
void verities(const Grid& grid, StepSink& sink) {
    Implications imp(grid, kNet);
    const auto& outcome = grid.shared<Premises<kNet>>().outcome;
    struct Source {
        int cell = -1;  // a cell's candidates, or
        int unit = -1;  // a digit's places in a unit
        int digit = 0;
        std::vector<int> premises;  // candidate indices
    };
    std::vector<Source> sources;
    for (int cell : grid.open()) {
        Source s;
        s.cell = cell;
        for (unsigned m = grid.candidates(cell); m; m &= m - 1) {
            s.premises.push_back(cell * 9 + firstDigit(m) - 1);
        }
        sources.push_back(std::move(s));
    }
    for (int u = 0; u < 27; ++u) {
        for (int d = 1; d <= 9; ++d) {
            Source s;
            s.unit = u;
            s.digit = d;
            for (unsigned m = grid.placesIn(u, d); m; m &= m - 1) {
                s.premises.push_back(kGeometry.unitCells[u][lowestIndex(m)] * 9 + d - 1);
            }
            sources.push_back(std::move(s));
        }
    }
    struct Found {
        int size;
        int order;
        int source;
        Assumption conclusion;
    };
    // The smallest proof of each conclusion.
    std::map<std::pair<int, bool>, Found> best;
    int order = 0;
    for (size_t si = 0; si < sources.size(); ++si) {
        const Source& s = sources[si];
        if (s.premises.size() < 2) {
            continue;
        }
        CandidateSet on;
        CandidateSet off;
        on.words.fill(~std::uint64_t{0});
        off.words.fill(~std::uint64_t{0});
        bool contradicts = false;
        for (int k : s.premises) {
            const auto& o = outcome[static_cast<size_t>(k)];
            contradicts |= o.contradicts;
            for (size_t w = 0; w < on.words.size(); ++w) {
                on.words[w] &= o.on.words[w];
                off.words[w] &= o.off.words[w];
            }
        }
        if (contradicts || (on.empty() && off.empty())) {
            continue;
        }
        std::vector<Assumption> conclusions;
        for (const Candidate& c : on.list()) {
            conclusions.push_back(assumption(c.cell, c.digit, true));
        }
        for (const Candidate& c : off.list()) {
            conclusions.push_back(assumption(c.cell, c.digit, false));
        }
        std::sort(conclusions.begin(), conclusions.end(), [](Assumption a, Assumption b) {
            return a.candidate != b.candidate ? a.candidate < b.candidate : a.on > b.on;
        });
        std::vector<int> sizes(conclusions.size());
        for (int k : s.premises) {
            imp.run({static_cast<std::int16_t>(k), true});
            for (size_t i = 0; i < conclusions.size(); ++i) {
                sizes[i] += static_cast<int>(imp.proof({conclusions[i]}).size());
            }
        }
        for (size_t i = 0; i < conclusions.size(); ++i) {
            Found f{sizes[i], order++, static_cast<int>(si), conclusions[i]};
            auto [at, added] = best.emplace(
                std::make_pair(static_cast<int>(conclusions[i].candidate), conclusions[i].on), f);
            if (!added && f.size < at->second.size) {
                at->second = f;
            }
        }
    }
    std::vector<Found> found;
    for (const auto& [key, f] : best) {
        found.push_back(f);
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.size != b.size ? a.size < b.size : a.order < b.order;
    });
    for (const Found& f : found) {
        const Source& s = sources[static_cast<size_t>(f.source)];
        Step step;
        for (int k : s.premises) {
            imp.run({static_cast<std::int16_t>(k), true});
            std::vector<ChainNode> part = imp.branches({f.conclusion});
            step.chain.insert(step.chain.end(), part.begin(), part.end());
        }
        conclude(f.conclusion, step);
        std::string what = assumptionText(f.conclusion);
        std::string en;
        std::string ja;
        if (s.cell >= 0) {
            std::string cell = cellsNotation(CellSet::of(s.cell));
            en = "each candidate of " + cell + " (" + digitNames(grid.candidates(s.cell)) +
                 ") leads to " + what;
            ja = cell + " のどの候補 (" + digitNames(grid.candidates(s.cell)) + ") からも " + what +
                 " となる";
            step.cells.push_back(
                {static_cast<std::uint8_t>(s.cell), grid.candidates(s.cell), Role::Pivot});
        } else {
            std::string digit = std::to_string(s.digit);
            en = "each place of " + digit + " in " + unitEnglish(s.unit) + " leads to " + what;
            ja = unitJapanese(s.unit) + " の " + digit + " のどの場所からも " + what + " となる";
            step.units.push_back({static_cast<std::uint8_t>(s.unit), Role::Line});
        }
        addStep(sink, std::move(step), ja, en);
        if (sink.done()) {
            return;
        }
    }
}

}  // namespace

void findForcingChainContradiction(const Grid& grid, StepSink& sink) {
    contradictions<false>(grid, sink);
}

void findForcingChainVerity(const Grid& grid, StepSink& sink) {
    verities<false>(grid, sink);
}

void findForcingNetContradiction(const Grid& grid, StepSink& sink) {
    contradictions<true>(grid, sink);
}

void findForcingNetVerity(const Grid& grid, StepSink& sink) {
    verities<true>(grid, sink);
}

}  // namespace solve
