// SPDX-License-Identifier: MIT
#include "solve/solution_count.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The 27 units (rows, columns, boxes) by their cells, the 20 peers of every cell (the other
// cells of its row, column and box), and the three units of every cell as bits 0..26.
struct Layout {
    int unit[27][9];
    int peer[81][20];
    std::uint32_t unitsOf[81];
};

constexpr Layout makeLayout() {
    Layout t{};
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            t.unit[i][j] = 9 * i + j;                                             // row i
            t.unit[9 + i][j] = 9 * j + i;                                         // column i
            t.unit[18 + i][j] = 9 * (3 * (i / 3) + j / 3) + 3 * (i % 3) + j % 3;  // box i
        }
    }
    for (int u = 0; u < 27; ++u) {
        for (int c : t.unit[u]) {
            t.unitsOf[c] |= 1u << u;
        }
    }
    for (int c = 0; c < 81; ++c) {
        int n = 0;
        for (int p = 0; p < 81; ++p) {
            bool sameRow = p / 9 == c / 9;
            bool sameCol = p % 9 == c % 9;
            bool sameBox = p / 27 == c / 27 && p % 9 / 3 == c % 9 / 3;
            if (p != c && (sameRow || sameCol || sameBox)) {
                t.peer[c][n++] = p;
            }
        }
    }
    return t;
}

constexpr Layout kLayout = makeLayout();

constexpr std::uint16_t kAll = 0x1FF;  // digits 1..9 as bits 0..8

// The number of candidates in each mask: a table, as the build targets no processor with a
// population count instruction and the library call it would make costs a tenth of a search.
constexpr std::array<std::uint8_t, 512> kCandidates = [] {
    std::array<std::uint8_t, 512> t{};
    for (int m = 1; m < 512; ++m) {
        t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1));
    }
    return t;
}();

constexpr std::uint32_t kAllUnits = (1u << 27) - 1;

// A grid being solved. Copied whole for every guess (about 330 bytes), so a guess that fails
// is undone by dropping its copy.
struct Grid {
    std::uint16_t cand[81];    // candidates of each open cell, digit d as bit d-1; 0 once solved
    std::uint16_t placed[81];  // the digit of each solved cell as its bit; 0 while open
    int open;                  // cells still open
    std::uint32_t changed;     // units whose candidates changed since the hidden singles looked
};

// Puts the digit of `bit` into `cell` and follows the naked singles this leaves; false on a
// contradiction (the digit is no candidate there, or a cell loses its last candidate).
bool place(Grid& g, int cell, std::uint16_t bit) {
    int pending[81];  // cells left with one candidate, each listed once
    int top = 0;
    for (;;) {
        if (!(g.cand[cell] & bit)) {
            return false;
        }
        g.placed[cell] = bit;
        g.cand[cell] = 0;
        g.open -= 1;
        g.changed |= kLayout.unitsOf[cell];
        for (int p : kLayout.peer[cell]) {
            std::uint16_t m = g.cand[p];
            if (m & bit) {
                m = static_cast<std::uint16_t>(m & ~bit);
                if (m == 0) {
                    return false;
                }
                g.cand[p] = m;
                g.changed |= kLayout.unitsOf[p];
                if ((m & (m - 1)) == 0) {  // one candidate left
                    pending[top++] = p;
                }
            }
        }
        // A listed cell is still open: placing a digit elsewhere only takes candidates away,
        // and it loses its last one only through the return above.
        if (top == 0) {
            return true;
        }
        cell = pending[--top];
        bit = g.cand[cell];
    }
}

// Places every hidden single (a digit with one place left in a unit) until none is left;
// false on a contradiction (a digit with no place left in a unit). Looks only at the units
// whose candidates changed since it last looked.
bool placeHiddenSingles(Grid& g) {
    while (g.changed != 0) {
        int u = std::countr_zero(g.changed);
        g.changed &= g.changed - 1;
        const int(&unit)[9] = kLayout.unit[u];
        std::uint16_t once = 0;
        std::uint16_t twice = 0;
        std::uint16_t solved = 0;
        for (int c : unit) {
            std::uint16_t m = g.cand[c];
            twice |= once & m;
            once |= m;
            solved |= g.placed[c];
        }
        if ((once | solved) != kAll) {
            return false;
        }
        for (std::uint16_t single = once & ~twice; single != 0; single &= single - 1) {
            std::uint16_t bit = static_cast<std::uint16_t>(single & -single);
            // An earlier single of the unit may have placed this digit, or taken its place
            // away (the unit is then looked at again and fails).
            for (int c : unit) {
                if (g.cand[c] & bit) {
                    if (!place(g, c, bit)) {
                        return false;
                    }
                    break;
                }
            }
        }
    }
    return true;
}

// Steps the quick search takes at most without finding a solution before the look-ahead
// takes over. Most grids need fewer; a grid without a solution that is hard to prove may
// need hundreds of thousands without the look-ahead, and a few hundred with it (each step of
// the look-ahead costs a few quick ones). A hundred did best over the collections' checks
// and such grids (a thousand took twice as long on the worst of both).
constexpr long long kQuickSteps = 100;
// The look-ahead chooses the guesses only while more than this many cells are open: near the
// top of the tree a guess decides the most; further down the quick choice costs less than
// looking ahead, and listing many solutions stays quick.
constexpr int kAheadOpen = 45;

// A search for solutions: how many to find before it stops, what it found, and what it may
// spend.
struct Search {
    int limit;                           // stops once `count` reaches it
    int count = 0;                       // solutions found
    Puzzle* found = nullptr;             // the first two go here, when given
    std::vector<Puzzle>* all = nullptr;  // and every one here, when given
    SearchBudget* budget;                // a step for each node and each trial of the look-ahead
    long long left = 0;                  // steps this attempt may take before its next solution
    bool ahead = false;                  // chooses its guesses by the look-ahead

    // Takes a step; false once the budget or this attempt's steps are spent.
    bool step() { return left-- > 0 && budget->take(); }
    bool done() const { return count >= limit || left < 0 || budget->spent(); }
};

// Keeps the solution `g` holds; the quick search may take kQuickSteps again before the next.
void record(const Grid& g, Search& s) {
    Puzzle solved;
    for (int k = 0; k < 81; ++k) {
        solved[k] = static_cast<std::uint8_t>(std::countr_zero(g.placed[k]) + 1);
    }
    if (s.found && s.count < 2) {
        s.found[s.count] = solved;
    }
    if (s.all) {
        s.all->push_back(solved);
    }
    s.count += 1;
    if (!s.ahead) {
        s.left = kQuickSteps;
    }
}

// Two ways to go on from a grid: `bit[0]` in `cell[0]`, or `bit[1]` in `cell[1]` (one cell's
// two candidates, or one digit's two places in a unit).
struct Fork {
    int cell[2];
    std::uint16_t bit[2];
};

// The digits with exactly two places among the cells of `unit`.
template <typename Unit>
std::uint16_t twoPlaces(const Grid& g, const Unit& unit) {
    // The digits with one place or more, two or more, three or more.
    std::uint16_t one = 0, two = 0, three = 0;
    for (int c : unit) {
        std::uint16_t m = g.cand[c];
        three |= two & m;
        two |= one & m;
        one |= m;
    }
    return static_cast<std::uint16_t>(two & ~three);
}

// The digit with only two places left in some row, column or box, as a fork; false when every
// digit still open has three places or more in every unit.
bool digitWithTwoPlaces(const Grid& g, Fork& fork) {
    for (const auto& unit : kLayout.unit) {
        if (std::uint16_t exactlyTwo = twoPlaces(g, unit)) {
            std::uint16_t bit = static_cast<std::uint16_t>(exactlyTwo & -exactlyTwo);
            int n = 0;
            for (int c : unit) {
                if (g.cand[c] & bit) {
                    fork.cell[n] = c;
                    fork.bit[n++] = bit;
                }
            }
            return true;
        }
    }
    return false;
}

// Every fork of `g`: its cells with two candidates, then its digits with two places in a
// unit; returns how many went into `out`.
int forksOf(const Grid& g, Fork (&out)[81 + 27 * 9]) {
    int n = 0;
    for (int c = 0; c < 81; ++c) {
        std::uint16_t m = g.cand[c];
        if (kCandidates[m] == 2) {
            std::uint16_t low = static_cast<std::uint16_t>(m & -m);
            out[n++] = Fork{{c, c}, {low, static_cast<std::uint16_t>(m & ~low)}};
        }
    }
    for (const auto& unit : kLayout.unit) {
        for (std::uint16_t m = twoPlaces(g, unit); m != 0; m &= m - 1) {
            std::uint16_t bit = static_cast<std::uint16_t>(m & -m);
            Fork& f = out[n++];
            int k = 0;
            for (int c : unit) {
                if (g.cand[c] & bit) {
                    f.cell[k] = c;
                    f.bit[k++] = bit;
                }
            }
        }
    }
    return n;
}

// The look-ahead: tries both ways of every fork of `g` with the singles. A way that meets a
// contradiction is ruled out, so the other is placed in `g`, and the forks are tried again;
// a fork whose two ways both fail means `g` has no solution (false). With no way ruled out,
// `best` is the fork whose ways place the most digits between them (their product, as
// look-ahead SAT solvers choose), and `found` says there was one. A step for each way tried.
bool lookAhead(Grid& g, Search& s, Fork& best, bool& found) {
    Fork forks[81 + 27 * 9];
    for (;;) {
        found = false;
        long bestScore = -1;
        bool placed = false;
        int n = forksOf(g, forks);
        for (int i = 0; i < n && !placed; ++i) {
            const Fork& f = forks[i];
            long gain[2];
            bool ok[2];
            for (int w = 0; w < 2; ++w) {
                if (!s.step()) {
                    return true;
                }
                Grid t = g;
                ok[w] = place(t, f.cell[w], f.bit[w]) && placeHiddenSingles(t);
                gain[w] = g.open - t.open;
            }
            if (!ok[0] && !ok[1]) {
                return false;
            }
            if (!ok[0] || !ok[1]) {
                int w = ok[0] ? 0 : 1;
                if (!place(g, f.cell[w], f.bit[w]) || !placeHiddenSingles(g)) {
                    return false;
                }
                placed = true;
                continue;
            }
            long score = gain[0] * gain[1] + gain[0] + gain[1];
            if (score > bestScore) {
                bestScore = score;
                best = f;
                found = true;
            }
        }
        if (!placed) {
            return true;
        }
    }
}

void search(Grid& g, Search& s);

// Searches on from `g` with `bit` placed in `cell`, on a copy: a failed guess leaves `g` as
// it was.
void guess(const Grid& g, int cell, std::uint16_t bit, Search& s) {
    Grid next = g;
    if (place(next, cell, bit)) {
        search(next, s);
    }
}

// Finds the solutions of `g` until `s.limit` of them are found or the steps are spent. The
// guess: the fork the look-ahead chose (when `s.ahead`, while more than kAheadOpen cells are
// open); else a cell with two candidates, else a digit with two places in a unit, else the
// open cell with the fewest candidates; each of its ways in turn.
void search(Grid& g, Search& s) {
    if (!s.step() || !placeHiddenSingles(g)) {
        return;
    }
    Fork fork;
    bool forked = false;
    if (s.ahead && g.open > kAheadOpen) {
        if (!lookAhead(g, s, fork, forked) || s.done()) {
            return;
        }
    }
    if (g.open == 0) {
        record(g, s);
        return;
    }
    int best = -1;
    int bestCount = 10;
    for (int c = 0; c < 81 && bestCount > 2 && !forked; ++c) {
        int n = kCandidates[g.cand[c]];
        if (n != 0 && n < bestCount) {
            best = c;
            bestCount = n;
        }
    }
    // With no cell down to two candidates, a digit down to two places in a unit is the
    // smaller guess.
    if (forked || (bestCount > 2 && digitWithTwoPlaces(g, fork))) {
        for (int w = 0; w < 2 && !s.done(); ++w) {
            guess(g, fork.cell[w], fork.bit[w], s);
        }
        return;
    }
    for (std::uint16_t m = g.cand[best]; m != 0 && !s.done(); m &= m - 1) {
        guess(g, best, static_cast<std::uint16_t>(m & -m), s);
    }
}

// True when no two givens of `grid` repeat a digit in a unit and every cell is 0..9.
bool givensAgree(const Puzzle& grid) {
    for (int c = 0; c < 81; ++c) {
        if (grid[c] > 9) {
            return false;
        }
        for (int p : kLayout.peer[c]) {
            if (grid[c] != 0 && grid[p] == grid[c]) {
                return false;
            }
        }
    }
    return true;
}

// The plain search: `grid` holds the digits placed so far and is restored on return; the
// solutions go to `found` until it holds `limit`.
void searchPlain(Puzzle& grid, std::size_t limit, std::vector<Puzzle>& found) {
    int best = -1;
    std::uint16_t bestAllowed = 0;
    int bestCount = 10;
    for (int c = 0; c < 81; ++c) {
        if (grid[c] != 0) {
            continue;
        }
        std::uint16_t allowed = kAll;
        for (int p : kLayout.peer[c]) {
            if (grid[p] != 0) {
                allowed = static_cast<std::uint16_t>(allowed & ~(1u << (grid[p] - 1)));
            }
        }
        int n = std::popcount(allowed);
        if (n < bestCount) {
            best = c;
            bestAllowed = allowed;
            bestCount = n;
        }
    }
    if (best < 0) {
        found.push_back(grid);
        return;
    }
    for (int d = 1; d <= 9 && found.size() < limit; ++d) {
        if (bestAllowed & (1u << (d - 1))) {
            grid[best] = static_cast<std::uint8_t>(d);
            searchPlain(grid, limit, found);
        }
    }
    grid[best] = 0;
}

}  // namespace

int countSolutions(const Puzzle& givens, Puzzle* solution) {
    Puzzle found[2]{};
    int count = findSolutions(givens, found);
    if (count == 1 && solution) {
        *solution = found[0];
    }
    return count;
}

namespace {

// Runs search `s` over `givens`: the quick search, and when it goes kQuickSteps steps
// without finding a solution, the look-ahead search from the start (at once when `s.ahead`). Its
// count, or -1 when its budget was spent first.
int run(const Puzzle& givens, Search& s) {
    if (!givensAgree(givens)) {
        return 0;
    }
    Grid g;
    for (int k = 0; k < 81; ++k) {
        g.cand[k] = kAll;
        g.placed[k] = 0;
    }
    g.open = 81;
    g.changed = kAllUnits;
    for (int k = 0; k < 81; ++k) {
        // A given may already have been placed by the singles that earlier givens left.
        if (givens[k] != 0 && g.placed[k] != 1u << (givens[k] - 1) &&
            !place(g, k, static_cast<std::uint16_t>(1u << (givens[k] - 1)))) {
            return 0;
        }
    }
    if (s.ahead) {
        s.left = std::numeric_limits<long long>::max();
        search(g, s);
        return s.budget->spent() ? -1 : s.count;
    }
    Grid start = g;
    s.left = kQuickSteps;
    search(g, s);
    if (s.left < 0 && !s.budget->spent()) {
        s.count = 0;
        if (s.all) {
            s.all->clear();
        }
        s.left = std::numeric_limits<long long>::max();
        s.ahead = true;
        search(start, s);
    }
    return s.budget->spent() ? -1 : s.count;
}

}  // namespace

int findSolutions(const Puzzle& givens, Puzzle found[2]) {
    SearchBudget unlimited;
    return findSolutions(givens, found, unlimited);
}

int findSolutions(const Puzzle& givens, Puzzle found[2], SearchBudget& budget) {
    Search s{.limit = 2, .found = found, .budget = &budget};
    return run(givens, s);
}

int listSolutions(const Puzzle& givens, int limit, SearchBudget& budget, std::vector<Puzzle>& out) {
    out.clear();
    Search s{.limit = limit < 1 ? 1 : limit, .all = &out, .budget = &budget};
    return run(givens, s);
}

int countSolutionsLookAhead(const Puzzle& givens, Puzzle* solution) {
    SearchBudget unlimited;
    Puzzle found[2]{};
    Search s{.limit = 2, .found = found, .budget = &unlimited, .ahead = true};
    int count = run(givens, s);
    if (count == 1 && solution) {
        *solution = found[0];
    }
    return count;
}

int countSolutionsPlain(const Puzzle& givens, Puzzle* solution) {
    std::vector<Puzzle> found;
    int count = listSolutionsPlain(givens, 2, found);
    if (count == 1 && solution) {
        *solution = found[0];
    }
    return count;
}

int listSolutionsPlain(const Puzzle& givens, int limit, std::vector<Puzzle>& out) {
    out.clear();
    if (!givensAgree(givens)) {
        return 0;
    }
    Puzzle grid = givens;
    searchPlain(grid, static_cast<std::size_t>(limit < 1 ? 1 : limit), out);
    return static_cast<int>(out.size());
}
