#include "bench/puzzles.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <utility>

namespace bench {

std::string puzzlePath(const std::string& file) {
    const char* dir = std::getenv("XOLVIK_PUZZLES");
    return std::string(dir && *dir ? dir : XOLVIK_PUZZLE_DIR) + "/" + file;
}

std::vector<std::string> readPuzzles(const std::string& path) {
    std::vector<std::string> puzzles;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() != 81 || line.find_first_not_of(".123456789") != std::string::npos) {
            continue;
        }
        puzzles.push_back(line);
    }
    return puzzles;
}

std::vector<Given> givensInOrder(const std::string& puzzle, std::uint32_t seed) {
    std::vector<Given> givens;
    for (int k = 0; k < 81; ++k) {
        if (puzzle[k] != '.') {
            givens.push_back({k / 9, k % 9, puzzle[k]});
        }
    }
    std::mt19937 rng(seed);
    for (size_t i = givens.size(); i > 1; --i) {
        std::swap(givens[i - 1], givens[rng() % i]);
    }
    return givens;
}

}  // namespace bench
