// SPDX-License-Identifier: MIT
// What a technique's finder works with: the position seen through a Grid (the candidates of
// each cell, and of each digit the cells and each unit's places that hold it, worked out once
// for all the finders), and a StepSink that takes the steps it finds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "solve/cell_set.h"
#include "solve/geometry.h"
#include "solve/position.h"
#include "solve/step.h"
#include "solve/techniques.h"

namespace solve {

class Grid {
public:
    explicit Grid(const Position& position);

    const Position& position() const { return m_position; }
    std::uint16_t candidates(int cell) const { return m_position.candidates[cell]; }
    int digit(int cell) const { return m_position.digit[cell]; }
    bool unique() const { return m_position.unique; }
    // The open cells (no digit).
    const CellSet& open() const { return m_open; }
    // The cells where `digit` (1..9) is a candidate.
    const CellSet& cellsWith(int digit) const { return m_cellsWith[digit]; }
    // The places of unit `unit` (0..26) where `digit` is a candidate: bit i for the unit's
    // cell i (kGeometry.unitCells[unit][i]).
    std::uint16_t placesIn(int unit, int digit) const { return m_places[unit][digit]; }
    // The digits that stand in unit `unit`.
    std::uint16_t placedIn(int unit) const { return m_placed[unit]; }
    // The open cells with exactly two candidates.
    const CellSet& bivalue() const { return m_bivalue; }

    // Work that several finders share on this position (a link graph, the almost locked
    // sets), made as T(grid) by the first finder that asks for it and kept with the grid.
    template <class T>
    const T& shared() const {
        for (const auto& [type, work] : m_shared) {
            if (type == std::type_index(typeid(T))) {
                return *static_cast<const T*>(work.get());
            }
        }
        auto work = std::make_shared<const T>(*this);
        m_shared.emplace_back(std::type_index(typeid(T)), work);
        return *work;
    }

private:
    const Position& m_position;
    CellSet m_open;
    CellSet m_bivalue;
    std::array<CellSet, 10> m_cellsWith{};
    std::array<std::array<std::uint16_t, 10>, 27> m_places{};
    std::array<std::uint16_t, 27> m_placed{};
    mutable std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> m_shared;
};

// Collects the steps of one technique.
class StepSink {
public:
    StepSink(const Position& position, int technique, bool firstOnly)
        : m_position(position), m_technique(technique), m_firstOnly(firstOnly) {}

    // From now on only the first step that eliminates `candidate` is kept, in the order of
    // the search for every step (firstOnly() stays false): the others are dropped.
    void keepFirstRemoving(Candidate candidate) { m_removing = candidate; }
    // Only the first step was wanted and it is there: the finder can stop.
    bool done() const { return (m_firstOnly || m_removing) && !m_steps.empty(); }
    // Only the first step is wanted (a finder that orders its steps, shortest first say,
    // may search for that one alone).
    bool firstOnly() const { return m_firstOnly; }
    // The technique searched for.
    const Technique& technique() const;
    // Takes a step found: its technique set, its eliminations and placements put in order
    // (repeats dropped) and its sentence completed with what it concludes (`japanese` and
    // `english` name the pattern, e.g. "Naked pair 4 7 in row 3 at [3,2] [3,8]"). Eliminations
    // of candidates that are not there and placements in cells that hold a digit are left
    // out; a step that then concludes nothing, or exactly what an earlier step of this search
    // did, is dropped.
    void add(Step step, std::string japanese, std::string english);

    std::vector<Step>& steps() { return m_steps; }

private:
    const Position& m_position;
    int m_technique;
    bool m_firstOnly;
    std::optional<Candidate> m_removing;  // see keepFirstRemoving
    std::vector<Step> m_steps;
};

// Sentence pieces, the same in both languages unless named so.
// "[3,2]": a cell as [row,column], 1-based.
std::string cellName(int cell);
// "[3,2] [3,8]": the cells in reading order.
std::string cellNames(const CellSet& cells);
// "4 7": the digits of a mask, ascending.
std::string digitNames(std::uint16_t digits);
// "row 3", "column 5", "box 6" / "行 3", "列 5", "ブロック 6".
std::string unitEnglish(int unit);
std::string unitJapanese(int unit);
// "rows 1 5" / "行 1 5": units of one kind (all rows, all columns or all boxes).
std::string unitsEnglish(const std::vector<int>& units);
std::string unitsJapanese(const std::vector<int>& units);

}  // namespace solve
