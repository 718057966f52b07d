// SPDX-License-Identifier: MIT
#include "tools/replay.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "puzzle/puzzle_text.h"
#include "solve/explain_command.h"
#include "solve/make_puzzle.h"
#include "solve/solution_count.h"
#include "solve/step_commands.h"

Replay::Replay(std::ostream* out, bool trace, Forms forms)
    : m_desk(out, trace), m_session(m_desk, *this, forms) {}

void Replay::written(int row, int col, const char* utf8) {
    if (std::ostream* out = m_desk.sink()) {
        m_desk.mark();
        *out << "write " << row + 1 << ' ' << col + 1;
        if (*utf8) {
            *out << ' ' << utf8;
        }
        *out << '\n';
    }
}

void Replay::passEnded(const Outcome& outcome) {
    // The pass's trace lines and field writes were held as they happened; its effects go back
    // in among them where the pass met them.
    std::vector<size_t> marks;
    std::string held = m_desk.release(marks);
    std::ostream* out = m_desk.out();
    size_t done = 0;
    for (int i = 0; i < outcome.count; ++i) {
        const Effect& e = outcome.effects[i];
        size_t upto = static_cast<size_t>(e.at) < marks.size() ? marks[e.at] : held.size();
        if (out && upto > done) {
            out->write(held.data() + done, static_cast<std::streamsize>(upto - done));
            done = upto;
        }
        show(e);
    }
    if (out && held.size() > done) {
        out->write(held.data() + done, static_cast<std::streamsize>(held.size() - done));
    }
}

void Replay::show(const Effect& e) {
    switch (e.kind) {
        case Effect::Kind::Caption:
            m_desk.setCaption(e.text);
            break;
        case Effect::Kind::Beep:
            m_desk.beep(e.beep);
            break;
        case Effect::Kind::Select:
            if (std::ostream* out = m_desk.sink()) {
                *out << "select " << e.row + 1 << ' ' << e.col + 1 << '\n';
            }
            break;
    }
}

void Replay::focus(int row, int col) {
    if (m_focus == 9 * row + col) {
        return;
    }
    m_focus = 9 * row + col;
    m_session.focused(row, col);
}

namespace {

// Reads "R C" at the front of `s`: two digits 1..9 separated by one space.
bool readPosition(std::string_view& s, int& row, int& col) {
    if (s.size() < 3 || s[0] < '1' || s[0] > '9' || s[1] != ' ' || s[2] < '1' || s[2] > '9') {
        return false;
    }
    row = s[0] - '1';
    col = s[2] - '1';
    s.remove_prefix(3);
    return true;
}

}  // namespace

bool Replay::runLine(std::string_view line, std::string& error) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos || line[first] == '#') {
        return true;
    }
    line.remove_prefix(first);
    size_t space = line.find(' ');
    std::string_view command = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    int row = 0;
    int col = 0;
    if (command == "text") {
        if (!readPosition(rest, row, col) || (!rest.empty() && rest[0] != ' ')) {
            error = "expected 'text R C TEXT' with R and C from 1 to 9";
            return false;
        }
        if (!rest.empty()) {
            rest.remove_prefix(1);
        }
        type(row, col, std::string(rest));
    } else if (command == "focus") {
        if (!readPosition(rest, row, col) || !rest.empty()) {
            error = "expected 'focus R C' with R and C from 1 to 9";
            return false;
        }
        focus(row, col);
    } else if (command == "dump") {
        if (space != std::string_view::npos) {
            error = "'dump' takes nothing after it";
            return false;
        }
        if (std::ostream* out = m_desk.out()) {
            dump(*out);
        }
    } else if (command == "puzzle") {
        PuzzleReading reading = readPuzzleText(rest);
        if (!reading.puzzle) {
            error = "'" + escapedText(line) + "' is not a puzzle: " + describe(reading.why);
            return false;
        }
        enterPuzzle(*reading.puzzle);
    } else if (command == "level") {
        if (rest.size() != 1 || rest[0] < '0' || rest[0] > '3') {
            error = "expected 'level N' with N from 0 to 3";
            return false;
        }
        m_session.setLevel(rest[0] - '0');
    } else if (command == "why") {
        if (!readPosition(rest, row, col) || !rest.empty()) {
            error = "expected 'why R C' with R and C from 1 to 9";
            return false;
        }
        if (std::ostream* out = m_desk.out()) {
            for (const std::string& why : board().why(row, col)) {
                *out << why << '\n';
            }
        }
    } else if (command == "check") {
        if (space != std::string_view::npos) {
            error = "'check' takes nothing after it";
            return false;
        }
        if (std::ostream* out = m_desk.out()) {
            check(*out);
        }
    } else if (command == "open") {
        return openFile(rest, error);
    } else if (command == "exclude" || command == "include") {
        return removal(command, rest, error);
    } else if (command == "grid" || command == "new" || command == "step" || command == "steps" ||
               command == "explain" || command == "path" || command == "rate") {
        return stepCommand(command, rest, space != std::string_view::npos, error);
    } else if (command == "clear" || command == "undo" || command == "redo" || command == "hint" ||
               command == "apply") {
        if (space != std::string_view::npos) {
            error = "'" + std::string(command) + "' takes nothing after it";
            return false;
        }
        if (command == "clear") {
            m_session.clear();
        } else if (command == "undo") {
            m_session.undo();
        } else if (command == "redo") {
            m_session.redo();
        } else {
            hint(m_desk.out(), command == "apply");
        }
    } else {
        error = "unknown command '" + escapedText(command) + "'";
        return false;
    }
    return true;
}

bool Replay::openFile(std::string_view rest, std::string& error) {
    // A last word of digits after a space is N; the rest names the file.
    std::string_view name = rest;
    int number = 1;
    size_t space = rest.rfind(' ');
    if (space != std::string_view::npos && space + 1 < rest.size() && rest.size() - space < 10 &&
        rest.find_first_not_of("0123456789", space + 1) == std::string_view::npos) {
        name = rest.substr(0, space);
        number = std::stoi(std::string(rest.substr(space + 1)));
    }
    if (name.empty()) {
        error = "expected 'open FILE [N]'";
        return false;
    }
    std::string path(name);
    if (path[0] != '/') {
        path = m_directory + path;
    }
    return m_session.openFile(path, number, error, name);
}

bool Replay::removal(std::string_view command, std::string_view rest, std::string& error) {
    int row = 0;
    int col = 0;
    if (!readPosition(rest, row, col) || rest.size() != 2 || rest[0] != ' ' || rest[1] < '1' ||
        rest[1] > '9') {
        error = "expected '" + std::string(command) + " R C D' with R, C and D from 1 to 9";
        return false;
    }
    if (command == "exclude") {
        m_session.exclude(row, col, rest[1] - '0');
    } else {
        m_session.include(row, col, rest[1] - '0');
    }
    return true;
}

bool Replay::stepCommand(std::string_view command, std::string_view rest, bool spaced,
                         std::string& error) {
    std::ostream* out = m_desk.out();
    if (command == "grid") {
        std::optional<solve::GridCommand> grid = solve::readGridCommand(rest, error);
        if (!grid) {
            return false;
        }
        m_session.enterPosition(*grid);
        return true;
    }
    if (command == "new") {
        std::optional<solve::NewCommand> made = solve::newCommand(rest, error);
        if (!made) {
            return false;
        }
        if (out) {
            *out << made->line;
        }
        // Given as `grid` gives a position: every digit a given, at level 0.
        solve::GridCommand grid;
        grid.digits = made->puzzle.givens;
        for (size_t c = 0; c < grid.given.size(); ++c) {
            grid.given[c] = grid.digits[c] != 0;
        }
        m_session.enterPosition(grid);
        return true;
    }
    if (command == "steps" || command == "explain") {
        solve::Position position = m_session.position();
        std::optional<std::string> lines = command == "steps"
                                               ? solve::stepsCommand(position, rest, error)
                                               : solve::explainCommand(position, rest, error);
        if (!lines) {
            return false;
        }
        if (out) {
            *out << *lines;
        }
        return true;
    }
    if (spaced) {
        error = "'" + std::string(command) + "' takes nothing after it";
        return false;
    }
    if (command == "path") {
        path(out);
    } else if (command == "step") {
        std::string line = solve::stepCommand(m_session.position());
        if (out) {
            *out << line;
        }
    } else {
        solve::Position position = m_session.position();
        std::string line = solve::rateCommand(position, countSolutions(position.digit));
        if (out) {
            *out << line;
        }
    }
    return true;
}

void Replay::path(std::ostream* out) {
    solve::Rating r = m_session.path([out](const solve::Step& step) {
        if (out) {
            *out << solve::stepLine(step);
        }
    });
    if (out) {
        *out << solve::pathLine(r);
    }
}

void Replay::hint(std::ostream* out, bool apply) {
    StepHint found = apply ? m_session.applyHint() : m_session.hint();
    if (!out || (apply && found.found == StepHint::Found::Step)) {
        return;
    }
    switch (found.found) {
        case StepHint::Found::Step: {
            // The step line with "hint" for "step".
            std::string line = solve::stepLine(found.step);
            *out << "hint" << line.substr(line.find(' '));
            return;
        }
        case StepHint::Found::Full:
            *out << "hint none full\n";
            return;
        case StepHint::Found::Error:
            *out << "hint none error\n";
            return;
        case StepHint::Found::Contradiction:
            *out << "hint none contradiction\n";
            return;
        case StepHint::Found::Stuck:
            *out << "hint none stuck\n";
            return;
    }
}

void Replay::check(std::ostream& out) {
    CheckFound found = m_session.check();
    const Mistakes& m = found.mistakes;
    auto at = [&out](int cell) { out << " [" << cell / 9 + 1 << ',' << cell % 9 + 1 << ']'; };
    out << (m.solutions < 0    ? "check unknown\n"
            : m.solutions == 0 ? "check none\n"
            : m.solutions == 1 ? "check one\n"
                               : "check many\n");
    if (m.solutions == 2) {
        out << "check solutions " << (m.countIsFloor ? "at least " : "") << m.solutionCount << '\n';
    }
    for (const Fix& f : m.fixes) {
        out << (f.was ? "check change" : "check add");
        at(f.cell);
        out << ' ' << f.digit << '\n';
    }
    // The removals and the cells where two solutions differ are what is shown when no fix
    // was found.
    if (m.fixes.empty()) {
        for (const GivenRemoval& r : m.removals) {
            out << "check remove";
            at(r.first.cell);
            out << ' ' << r.first.digit;
            if (r.second.cell >= 0) {
                at(r.second.cell);
                out << ' ' << r.second.digit;
            }
            out << '\n';
        }
        for (int cell : m.differ) {
            out << "check differ";
            at(cell);
            out << '\n';
        }
    }
    for (const CellDigit& w : m.wrongMarks) {
        out << "check mark";
        at(w.cell);
        out << ' ' << w.digit << '\n';
    }
    for (const CellDigit& w : m.wrong) {
        out << "check wrong";
        at(w.cell);
        out << ' ' << w.digit << '\n';
    }
    if (m.budgetSpent) {
        out << "check budget\n";
    }
}

int Replay::runScript(std::istream& in, std::ostream& err) {
    std::ostream* out = m_desk.out();
    auto reason = [] { return errno ? std::string(": ") + std::strerror(errno) : std::string(); };
    std::string chunk;
    std::string error;
    int number = 0;
    // getline splits at LF; a CR splits what it gives once more, so that CR LF, LF and a lone
    // CR each end one line. errno is cleared before each read, so that a failed read, or a
    // failed write in it (a read flushes the output tied to the input) or in the lines that
    // follow, leaves its reason there.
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
                if (out) {
                    out->flush();
                }
                err << "line " << number << ": " << error << '\n';
                return 2;
            }
            if (out && !*out) {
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
    if (out && *out) {
        errno = 0;
        out->flush();
    }
    if (out && !*out) {
        err << "cannot write the output" << reason() << '\n';
        return 1;
    }
    return 0;
}

std::string escapedText(std::string_view text, size_t limit) {
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (unsigned char b : text.substr(0, limit)) {
        if (b < 0x20 || b >= 0x7F) {
            s += "\\x";
            s += hex[b >> 4];
            s += hex[b & 15];
        } else if (b == '\\') {
            s += "\\\\";
        } else {
            s += static_cast<char>(b);
        }
    }
    if (text.size() > limit) {
        s += "...";
    }
    return s;
}

std::string cellToken(const Cel& c) {
    std::string t;
    t += c.stat == STAT_EMPTY ? '.' : c.stat == STAT_FIX ? 'F' : c.stat == STAT_CALC ? 'C' : 'X';
    t += c.num >= 0 && c.num <= 8 ? static_cast<char>('1' + c.num) : '-';
    t += ':';
    size_t before = t.size();
    for (int i = 0; i < 9; ++i) {
        if (c.flg[i]) {
            t += static_cast<char>('1' + i);
        }
    }
    if (t.size() == before) {
        t += '-';
    }
    return t;
}

void Replay::dump(std::ostream& out) const {
    dumpBoard(board(), out);
}

void dumpBoard(const Board& board, std::ostream& out) {
    out << "board\n";
    for (const auto& line : board.cells()) {
        for (int c = 0; c < 9; ++c) {
            out << (c ? " " : "") << cellToken(line[c]);
        }
        out << '\n';
    }
    out << "pending";
    // At most 27 groups are ever listed; the bound keeps a broken list from hanging the dump.
    int listed = 0;
    for (const Grp* g = board.pass().listTop; g && listed < 27; g = g->next, ++listed) {
        out << ' ' << g->name;
    }
    out << '\n';
}
