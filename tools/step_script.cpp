// SPDX-License-Identifier: MIT
#include "tools/step_script.h"

#include <cerrno>
#include <cstring>

#include "solve/solution_count.h"
#include "solve/explain_command.h"
#include "solve/make_puzzle.h"
#include "solve/step_commands.h"

namespace {

bool alone(std::string_view command, std::string_view rest, bool spaced, std::string& error) {
    if (spaced || !rest.empty()) {
        error = "'" + std::string(command) + "' takes nothing after it";
        return false;
    }
    return true;
}

}  // namespace

bool StepScript::runLine(std::string_view line, std::string& error) {
    size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos || line[first] == '#') {
        return true;
    }
    line.remove_prefix(first);
    size_t space = line.find(' ');
    std::string_view command = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    bool spaced = space != std::string_view::npos;
    if (command == "grid") {
        std::optional<solve::GridCommand> grid = solve::readGridCommand(rest, error);
        if (!grid) {
            return false;
        }
        m_position = solve::positionOf(grid->digits, grid->given, grid->removed);
        Puzzle givens{};
        for (int c = 0; c < 81; ++c) {
            givens[c] = grid->given[c] ? grid->digits[c] : 0;
        }
        m_position.unique = countSolutions(givens) == 1;
    } else if (command == "new") {
        std::optional<solve::NewCommand> made = solve::newCommand(rest, error);
        if (!made) {
            return false;
        }
        std::array<bool, 81> given{};
        for (int c = 0; c < 81; ++c) {
            given[static_cast<size_t>(c)] = made->puzzle.givens[static_cast<size_t>(c)] != 0;
        }
        m_position = solve::positionOf(made->puzzle.givens, given);
        m_position.unique = true;
        m_out << made->line;
    } else if (command == "step") {
        if (!alone(command, rest, spaced, error)) {
            return false;
        }
        m_out << solve::stepCommand(m_position);
    } else if (command == "steps") {
        std::optional<std::string> out = solve::stepsCommand(m_position, rest, error);
        if (!out) {
            return false;
        }
        m_out << *out;
    } else if (command == "explain") {
        std::optional<std::string> out = solve::explainCommand(m_position, rest, error);
        if (!out) {
            return false;
        }
        m_out << *out;
    } else if (command == "path") {
        if (!alone(command, rest, spaced, error)) {
            return false;
        }
        m_out << solve::pathCommand(m_position);
    } else if (command == "rate") {
        if (!alone(command, rest, spaced, error)) {
            return false;
        }
        m_out << solve::rateCommand(m_position, countSolutions(m_position.digit));
    } else {
        error = "unknown command '" + std::string(command.substr(0, 20)) + "'";
        return false;
    }
    return true;
}

int StepScript::runScript(std::istream& in, std::ostream& err) {
    auto reason = [] { return errno ? std::string(": ") + std::strerror(errno) : std::string(); };
    std::string chunk;
    std::string error;
    int number = 0;
    errno = 0;
    for (bool start = true; std::getline(in, chunk); start = false) {
        std::string_view rest = chunk;
        if (start && rest.starts_with("\xEF\xBB\xBF")) {
            rest.remove_prefix(3);
        }
        for (;;) {
            size_t cr = rest.find('\r');
            ++number;
            if (!runLine(rest.substr(0, cr), error)) {
                m_out.flush();
                err << "line " << number << ": " << error << '\n';
                return 2;
            }
            if (!m_out) {
                err << "cannot write the output" << reason() << '\n';
                return 1;
            }
            if (cr == std::string_view::npos || cr + 1 == rest.size()) {
                break;
            }
            rest.remove_prefix(cr + 1);
        }
        errno = 0;
    }
    if (in.bad()) {
        err << "cannot read the script" << reason() << '\n';
        return 2;
    }
    errno = 0;
    m_out.flush();
    if (!m_out) {
        err << "cannot write the output" << reason() << '\n';
        return 1;
    }
    return 0;
}
