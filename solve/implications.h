// SPDX-License-Identifier: MIT
// What follows from assuming one candidate set (placed) or deleted, for the forcing chains
// and nets. A candidate set deletes every candidate weakly linked to it (the cell's others,
// its digit in the cells it sees). A candidate deleted sets another: for a chain, only when
// the two were strongly linked in the position (a bivalue cell's other candidate, a digit's
// other place in a unit with two); for a net, whenever a cell is left with one candidate or a
// digit with one place in a unit (singles, however many deletions led there). It stops at
// a contradiction: a candidate both set and deleted, a cell without candidates, a unit
// without a place for a digit it lacks. Each inference is kept with its reason, so that the
// proof of any conclusion can be drawn as chains.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solve/candidate_set.h"
#include "solve/finder.h"
#include "solve/step.h"

namespace solve {

// A candidate (index 9 * cell + digit - 1) assumed or found set (on) or deleted (off).
struct Assumption {
    std::int16_t candidate = 0;
    bool on = false;
    bool operator==(const Assumption&) const = default;
    int cell() const { return candidate / 9; }
    int digit() const { return candidate % 9 + 1; }
};

// Where an assumption runs into a contradiction.
struct Contradiction {
    enum Kind : std::uint8_t { None, Both, EmptyCell, NoPlace } kind = None;
    std::int16_t candidate = -1;  // Both: the candidate set and deleted
    std::int8_t cell = -1;        // EmptyCell
    std::int8_t unit = -1;        // NoPlace, with digit
    std::int8_t digit = 0;
};

class Implications {
public:
    // Over `grid`'s position; `net` for the nets' singles, else the chains' strong links.
    Implications(const Grid& grid, bool net);

    // Follows `premise` to the end (or its first contradiction). Returns the contradiction.
    Contradiction run(Assumption premise);

    // After run(): what was found set and deleted (the premise included).
    const CandidateSet& set() const { return m_on; }
    const CandidateSet& deleted() const { return m_off; }
    bool holds(Assumption a) const { return (a.on ? m_on : m_off).has(a.cell(), a.digit()); }

    // After run(): the assumptions that `goal` (found, or each of a contradiction's parts)
    // stands on, the premise first and each after all it follows from (in the order found).
    std::vector<Assumption> proof(const std::vector<Assumption>& goals) const;
    // The goals that make up a contradiction.
    std::vector<Assumption> goalsOf(const Contradiction& c) const;
    // The reasons of `a` (found): the assumptions it follows from directly.
    std::vector<Assumption> reasons(Assumption a) const;

    // After run(): the proof of `goals` as chains (solve/step.h): branches from the premise,
    // each through reasons in order; a set candidate with several reasons gets a branch for
    // each that ends at it.
    std::vector<ChainNode> branches(const std::vector<Assumption>& goals) const;

private:
    bool setOn(int candidate, std::int16_t reason);
    bool setOff(int candidate, std::int16_t reason);
    int index(Assumption a) const { return a.candidate * 2 + (a.on ? 1 : 0); }

    const Grid& m_grid;
    bool m_net;
    CandidateSet m_on;
    CandidateSet m_off;
    std::array<std::uint16_t, 81> m_candidates{};
    std::array<std::array<std::uint16_t, 10>, 27> m_places{};
    std::array<std::uint16_t, 27> m_placed{};
    // The assumptions in the order found; for each (by index()), its place in that order
    // (-1: not found) and its reason: for one deleted, the candidate set that deletes it;
    // for one set, -1 for the premise, 0..80 a cell's last candidate, 100 + u the last place
    // in unit u.
    std::vector<Assumption> m_found;
    std::array<std::int16_t, 1458> m_order{};
    std::array<std::int16_t, 1458> m_reason{};
    Contradiction m_contradiction;
};

}  // namespace solve
