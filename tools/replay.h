// A board wired to 81 in-memory fields, driven by a script of user actions, with every
// observable effect written to a stream, one line each.
//
// Script, one command a line (a trailing CR is dropped; blank lines and lines whose first
// non-space character is '#' are ignored):
//   text R C TEXT   the user leaves field (R, C), 1-based, holding exactly TEXT
//   focus R C       field (R, C) gains the focus
//   dump            prints the board
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "board/board.h"
#include "tools/memory_desk.h"

class Replay : private FieldSink {
public:
    // Effects go to `out`; null records nothing (benchmarks), `trace` false leaves the trace off.
    explicit Replay(std::ostream* out, bool trace = true);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Runs one script line. Returns false, with the reason in `error`, for a malformed one.
    bool runLine(std::string_view line, std::string& error);
    // Runs a whole script; returns 0, or 2 after writing "line N: reason" to `err`.
    int runScript(std::istream& in, std::ostream& err);

    // The user actions, 0-based.
    void type(int row, int col, std::string text) {
        m_field[fieldOf(row, col)]->type(std::move(text));
    }
    void focus(int row, int col) { m_field[fieldOf(row, col)]->setFocus(); }
    void dump(std::ostream& out) const;

    Board& board() { return m_board; }
    // Field k, numbered box by box as the board wires them.
    MemoryField* field(int k) { return m_field[k].get(); }
    MemoryDesk& desk() { return m_desk; }
    const std::string& caption() const { return m_desk.caption(); }

private:
    void fieldChanged(int id) override;
    void fieldFocused(int id) override;

    MemoryDesk m_desk;
    platform::Backend* m_previous;
    Board m_board;
    std::unique_ptr<MemoryField> m_field[81];
};

// The dump token of one cell: state, digit, ':', flags (see the README).
std::string cellToken(const Cel& c);
