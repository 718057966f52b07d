// SPDX-License-Identifier: MIT
// The catalogue of named techniques: one table, in the order a player tries them, each with
// its id (as the replay commands name it), its level and base score (as HoDoKu rates them),
// its names for the player and the function that finds its instances.
//
// Adding a technique:
//   1. Write its finder in the file of its family (solve/chains.cpp, say; a new family gets a
//      new file, added to solve/CMakeLists.txt): a function
//          void findXChain(const Grid& grid, StepSink& sink);
//      over the read-only position (solve/finder.h) that fills a Step for each instance, in
//      a fixed search order it documents, and hands it to sink.add(step, japanese, english):
//      the pattern's digits, cells and units with their roles (chains: their nodes and links
//      in order), the eliminations and placements, and the sentence naming the pattern (the
//      sink appends what it concludes). It stops when sink.done() (only the first instance
//      is wanted). It must be sound: it concludes only what holds in every solution of the
//      position (and of its givens' one solution, for the uniqueness techniques).
//   2. Declare it in solve/finders.h.
//   3. Add its row to the table in solve/technique_table.cpp, where it belongs in the order
//      (with stepsOnly when `steps` alone should find it, not the first step).
//   4. Show it in a table test (tests/steps/FAMILY.txt with its .out: a position where it
//      fires and one where it must not), and list it in the README's catalogue. The
//      soundness test (steps_sound) then checks it over every position of the collections'
//      paths.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace solve {

class Grid;
class StepSink;

// The levels of difficulty, from the easiest.
enum class Level : std::uint8_t { Easy, Medium, Hard, Unfair, Extreme };

// "easy", "medium", "hard", "unfair", "extreme".
std::string_view levelName(Level level);

// Finds the instances of one technique on a position.
using Finder = void (*)(const Grid& grid, StepSink& sink);

struct Technique {
    std::string_view id;  // e.g. "naked-pair"
    Level level;
    int score;
    Finder find;
    // Only when the givens have exactly one solution (Position::unique).
    bool needsUniqueness;
    std::string_view english;   // e.g. "Naked pair"
    std::string_view japanese;  // e.g. "ネイキッドペア"
    // Found by `steps` alone: the first step, the path and the rating pass it by.
    bool stepsOnly = false;
};

// The techniques, in the order they are tried.
std::span<const Technique> techniques();
// The index of technique `id` in techniques(); -1 when there is none.
int techniqueIndex(std::string_view id);

}  // namespace solve
