// SPDX-License-Identifier: MIT
// A position driven by a script of the step finder's commands (solve/step_commands.h): grid,
// step, steps ID, explain ID (solve/explain_command.h), path, rate, and new LEVEL SEED
// (solve/make_puzzle.h: the position becomes the puzzle made). Lines are read as the replay
// driver reads them (LF, CR LF or a lone CR; a UTF-8 byte-order mark at the start skipped; spaces
// before the command skipped; blank lines and lines starting with '#' ignored). The replay driver
// will take these commands over once it holds a session; until then xolvik-steps runs them.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "solve/position.h"

class StepScript {
public:
    explicit StepScript(std::ostream& out) : m_out(out) {}

    // Runs one line. Returns false, with the reason in `error`, for a malformed one.
    bool runLine(std::string_view line, std::string& error);
    // Runs a whole script: 0; 2 after writing "line N: reason" to `err` (a malformed line) or
    // "cannot read the script"; 1 after "cannot write the output". One line each.
    int runScript(std::istream& in, std::ostream& err);

    const solve::Position& position() const { return m_position; }

private:
    std::ostream& m_out;
    // Before any `grid`, the empty grid.
    solve::Position m_position = solve::positionOf({}, {});
};
