// SPDX-License-Identifier: MIT
// A step of the step finder (solve/step.h) as the candidate map draws it over the board, as a
// plain value: each cell's tint, each candidate's colour by its role, the candidates the step
// eliminates (struck through), the digit it places (its cell framed), the units it stands in
// (outlined) and a chain's links. The colours follow the idiom of HoDoKu and SudokuWiki: the
// pattern green, colour A and a fish's base blue, colour B and the pincers orange, fins violet,
// what goes red and struck through; each in a light and a dark palette.
#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "solve/step.h"
#include "ui/hint_detail.h"

struct StepPicture {
    // Nothing is drawn when none: the board alone, as printed.
    std::optional<HintDetail> detail;
    // The role a cell is tinted for (its first in the step); Cells tints every cell Pattern.
    std::array<std::optional<solve::Role>, 81> fill{};
    // The role each candidate d (index d - 1) is coloured for; Whole only.
    std::array<std::array<std::optional<solve::Role>, 9>, 81> ink{};
    std::array<std::uint16_t, 81> struck{};  // the candidates eliminated, bit d - 1
    std::array<std::uint16_t, 81> placed{};  // the digit placed, bit d - 1: the cell framed
    std::vector<solve::UnitRole> units;
    // A chain's link, between the places of its nodes' candidates.
    struct LinkLine {
        std::vector<solve::Candidate> from;
        std::vector<solve::Candidate> to;
        solve::Link kind = solve::Link::Strong;
    };
    std::vector<LinkLine> links;

    bool drawn() const { return detail && *detail != HintDetail::Name; }
};

// What is drawn of `step` at `detail`: nothing at Name.
StepPicture stepPictureOf(const solve::Step& step, HintDetail detail);

// A role's colours: the tint of its cells, and the ink of its candidates (4.5:1 at least on
// the base and on every role's tint of the same palette).
struct RoleColours {
    QColor fill;
    QColor ink;
};
RoleColours roleColours(solve::Role role, bool dark);
// The ink of the candidates a step eliminates (4.5:1 at least on the base and on every tint).
QColor eliminatedInk(bool dark);
// The lines of a chain's links.
QColor linkColour(bool dark);
// Every role.
std::vector<solve::Role> allRoles();
// The role's name as its enumerator spells it, e.g. "Subset": the candidate map's test marks.
QString roleName(solve::Role role);
