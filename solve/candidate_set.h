// SPDX-License-Identifier: MIT
// A set of candidates of the 9×9 grid as 729 bits, bit 9 * cell + digit - 1: its order is
// reading order of the cells, then by digit. Chains and forcing chains compare what they
// conclude with these.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solve/position.h"

namespace solve {

struct CandidateSet {
    std::array<std::uint64_t, 12> words{};

    static constexpr int indexOf(int cell, int digit) { return cell * 9 + digit - 1; }
    void add(int cell, int digit) {
        int i = indexOf(cell, digit);
        words[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63);
    }
    void remove(int cell, int digit) {
        int i = indexOf(cell, digit);
        words[static_cast<std::size_t>(i >> 6)] &= ~(std::uint64_t{1} << (i & 63));
    }
    bool has(int cell, int digit) const {
        int i = indexOf(cell, digit);
        return (words[static_cast<std::size_t>(i >> 6)] >> (i & 63)) & 1;
    }
    bool empty() const {
        for (std::uint64_t w : words) {
            if (w) {
                return false;
            }
        }
        return true;
    }
    bool operator==(const CandidateSet&) const = default;
    bool operator<(const CandidateSet& o) const { return words < o.words; }
    // The candidates in order.
    std::vector<Candidate> list() const {
        std::vector<Candidate> out;
        for (std::size_t w = 0; w < words.size(); ++w) {
            for (std::uint64_t bits = words[w]; bits; bits &= bits - 1) {
                int i = static_cast<int>(w) * 64 + std::countr_zero(bits);
                out.push_back(
                    {static_cast<std::uint8_t>(i / 9), static_cast<std::uint8_t>(i % 9 + 1)});
            }
        }
        return out;
    }
};

}  // namespace solve
