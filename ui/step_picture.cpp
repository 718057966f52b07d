// SPDX-License-Identifier: MIT
#include "ui/step_picture.h"

#include <iterator>

namespace {

using solve::Role;

// A family of roles that share a hue: its tint and ink in the light palette, then the dark.
struct Hue {
    QColor lightFill, lightInk, darkFill, darkInk;
};

// Tints light enough (dark enough) and inks dark enough (light enough) that every ink reads on
// every tint of its palette and on its base (white, or the dark palette's #232323) at 5:1.
const Hue kGreen{QColor(0xd6f2d6), QColor(0x1a6b1a), QColor(0x1c361c), QColor(0x8fe08f)};
const Hue kBlue{QColor(0xdbe6ff), QColor(0x1f4fb8), QColor(0x1a2744), QColor(0xa0bcff)};
const Hue kOrange{QColor(0xffe4c8), QColor(0x9a4400), QColor(0x42270e), QColor(0xffb070)};
const Hue kViolet{QColor(0xeedff9), QColor(0x7a2ea0), QColor(0x351d42), QColor(0xdcaaff)};
const Hue kTeal{QColor(0xd0eeee), QColor(0x0b6262), QColor(0x0f3636), QColor(0x7fe0e0)};
const Hue kOlive{QColor(0xeee8c8), QColor(0x665500), QColor(0x353010), QColor(0xe0d070)};
const Hue kRed{QColor(0xffdcdc), QColor(0xb00000), QColor(0x451818), QColor(0xff9c9c)};
const Hue kUnit{QColor(0xe4e8f0), QColor(0x3d4a66), QColor(0x283040), QColor(0xbcc8e4)};

struct RoleRow {
    Role role;
    const char* name;
    const Hue* hue;
};

// Every role once.
const RoleRow kRoles[] = {
    {Role::Placed, "Placed", &kGreen}, {Role::Pattern, "Pattern", &kGreen},
    {Role::Subset, "Subset", &kGreen}, {Role::Line, "Line", &kUnit},
    {Role::Box, "Box", &kUnit},        {Role::Base, "Base", &kBlue},
    {Role::Cover, "Cover", &kOrange},  {Role::Body, "Body", &kGreen},
    {Role::Fin, "Fin", &kViolet},      {Role::StrongLink, "StrongLink", &kBlue},
    {Role::Pivot, "Pivot", &kBlue},    {Role::Pincer, "Pincer", &kOrange},
    {Role::ColorA, "ColorA", &kBlue},  {Role::ColorB, "ColorB", &kOrange},
    {Role::ColorC, "ColorC", &kTeal},  {Role::ColorD, "ColorD", &kOlive},
    {Role::Floor, "Floor", &kGreen},   {Role::Roof, "Roof", &kViolet},
    {Role::Trial, "Trial", &kGreen},   {Role::Contradiction, "Contradiction", &kRed},
};

static_assert(std::size(kRoles) == static_cast<size_t>(Role::Contradiction) + 1);

const RoleRow& rowOf(Role role) {
    for (const RoleRow& r : kRoles) {
        if (r.role == role) {
            return r;
        }
    }
    return kRoles[0];
}

// The candidates of a chain's node: each of its cells with each of its digits.
std::vector<solve::Candidate> candidatesOf(const solve::ChainNode& node) {
    std::vector<solve::Candidate> out;
    for (int cell : node.cells) {
        for (int d = 1; d <= 9; ++d) {
            if (node.digits >> (d - 1) & 1u) {
                out.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(d)});
            }
        }
    }
    return out;
}

}  // namespace

StepPicture stepPictureOf(const solve::Step& step, HintDetail detail) {
    StepPicture s;
    s.detail = detail;
    if (detail == HintDetail::Name) {
        return s;
    }
    for (const solve::CellRole& c : step.cells) {
        auto& fill = s.fill[c.cell];
        if (!fill) {
            fill = detail == HintDetail::Cells ? Role::Pattern : c.role;
        }
        if (detail == HintDetail::Whole) {
            for (int d = 1; d <= 9; ++d) {
                auto& ink = s.ink[c.cell][static_cast<size_t>(d - 1)];
                if ((c.digits >> (d - 1) & 1u) && !ink) {
                    ink = c.role;
                }
            }
        }
    }
    if (detail == HintDetail::Cells) {
        return s;
    }
    for (const solve::Candidate& e : step.eliminations) {
        s.struck[e.cell] |= static_cast<std::uint16_t>(1u << (e.digit - 1));
    }
    for (const solve::Candidate& p : step.placements) {
        s.placed[p.cell] |= static_cast<std::uint16_t>(1u << (p.digit - 1));
        if (!s.fill[p.cell]) {
            s.fill[p.cell] = Role::Placed;
        }
        auto& ink = s.ink[p.cell][static_cast<size_t>(p.digit - 1)];
        if (!ink) {
            ink = Role::Placed;
        }
    }
    s.units = step.units;
    for (size_t i = 0; i + 1 < step.chain.size(); ++i) {
        if (step.chain[i].next != solve::Link::None) {
            s.links.push_back(
                {candidatesOf(step.chain[i]), candidatesOf(step.chain[i + 1]), step.chain[i].next});
        }
    }
    return s;
}

RoleColours roleColours(Role role, bool dark) {
    const Hue& h = *rowOf(role).hue;
    return dark ? RoleColours{h.darkFill, h.darkInk} : RoleColours{h.lightFill, h.lightInk};
}

QColor eliminatedInk(bool dark) {
    return dark ? QColor(0xff8a8a) : QColor(0xc00000);
}

QColor linkColour(bool dark) {
    return dark ? QColor(0xff9c50) : QColor(0xc04000);
}

std::vector<Role> allRoles() {
    std::vector<Role> out;
    for (const RoleRow& r : kRoles) {
        out.push_back(r.role);
    }
    return out;
}

QString roleName(Role role) {
    return QString::fromLatin1(rowOf(role).name);
}
