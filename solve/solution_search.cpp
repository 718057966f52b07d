// SPDX-License-Identifier: MIT
#include "solve/solution_search.h"

#include <array>

#include "solve/geometry.h"

namespace solve {

namespace {

// A search over one grid: the digits each row, column and box already holds.
class Search {
public:
    // False when `digits` repeat a digit in a unit (or hold one outside 0..9).
    bool start(const Digits& digits) {
        m_grid = digits;
        m_used.fill(0);
        for (int c = 0; c < 81; ++c) {
            int d = m_grid[c];
            if (!d) {
                continue;
            }
            if (d > 9) {
                return false;
            }
            for (int u : kGeometry.cellUnits[c]) {
                if (m_used[u] & bitOf(d)) {
                    return false;
                }
                m_used[u] |= bitOf(d);
            }
        }
        return true;
    }

    // Counts solutions up to `limit`, trying each cell's digits in order (or at random when
    // `random` is given); keeps the first in `first`.
    int count(int limit, Random* random) {
        m_limit = limit;
        m_found = 0;
        m_random = random;
        solve();
        return m_found;
    }

    Digits first{};

private:
    std::uint16_t allowed(int c) const {
        const auto& u = kGeometry.cellUnits[c];
        return static_cast<std::uint16_t>(kAllDigits &
                                          ~(m_used[u[0]] | m_used[u[1]] | m_used[u[2]]));
    }
    void set(int c, int d) {
        m_grid[c] = static_cast<std::uint8_t>(d);
        for (int u : kGeometry.cellUnits[c]) {
            m_used[u] |= bitOf(d);
        }
    }
    void clear(int c, int d) {
        m_grid[c] = 0;
        for (int u : kGeometry.cellUnits[c]) {
            m_used[u] &= static_cast<std::uint16_t>(~bitOf(d));
        }
    }

    void solve() {
        // The open cell with the fewest digits left.
        int best = -1;
        int fewest = 10;
        std::uint16_t bestMask = 0;
        for (int c = 0; c < 81; ++c) {
            if (m_grid[c]) {
                continue;
            }
            std::uint16_t m = allowed(c);
            int n = digitCount(m);
            if (n < fewest) {
                fewest = n;
                best = c;
                bestMask = m;
                if (n <= 1) {
                    break;
                }
            }
        }
        if (best < 0) {
            if (m_found++ == 0) {
                first = m_grid;
            }
            return;
        }
        int order[9];
        int n = 0;
        for (unsigned m = bestMask; m; m &= m - 1) {
            order[n++] = firstDigit(m);
        }
        if (m_random) {
            for (int i = n - 1; i > 0; --i) {
                int j = m_random->below(i + 1);
                std::swap(order[i], order[j]);
            }
        }
        for (int i = 0; i < n && m_found < m_limit; ++i) {
            set(best, order[i]);
            solve();
            clear(best, order[i]);
        }
    }

    Digits m_grid{};
    std::array<std::uint16_t, 27> m_used{};
    int m_limit = 1;
    int m_found = 0;
    Random* m_random = nullptr;
};

}  // namespace

int countSolutionsUpTo(const Digits& digits, int limit, Digits* solution) {
    Search search;
    if (!search.start(digits)) {
        return 0;
    }
    int n = search.count(limit, nullptr);
    if (n && solution) {
        *solution = search.first;
    }
    return n;
}

Digits randomSolution(Random& random) {
    Search search;
    search.start(Digits{});
    search.count(1, &random);
    return search.first;
}

}  // namespace solve
