// SPDX-License-Identifier: MIT
#include "board/hint.h"

#include <array>
#include <cstdlib>
#include <string>

// The look-ahead board's services: nothing shown, and a broken internal rule ends the process
// as the shown board's would.
class LookAhead::Quiet : public platform::Backend {
public:
    void setCaption(const char*) override {}
    bool traceOn() const override { return false; }
    void trace(const char*, int) override {}
    void beep(platform::Beep) override {}
    void messageBox(const char* text, const char* caption) override {
        if (m_shown) {
            m_shown->messageBox(text, caption);
        }
    }
    [[noreturn]] void exitProcess(int status) override {
        if (m_shown) {
            m_shown->exitProcess(status);
        }
        std::exit(status);  // a backend's exit that returns all the same
    }
    void waitCursor(int) override {}

    platform::Backend* m_shown = nullptr;  // the shown board's services
};

// The cells the look-ahead board writes a digit into while it records, in order. The board
// writes only digits it places and empty texts; typed digits are set directly.
class LookAhead::Placements : public TextFields::Listener {
public:
    void written(int cell, const char* utf8) override {
        if (recording && *utf8 && count < 81) {
            placed[static_cast<size_t>(count++)] = cell;
        }
    }

    std::array<int, 81> placed{};  // 9 * row + col
    int count = 0;
    bool recording = false;
};

LookAhead::LookAhead()
    : m_quiet(std::make_unique<Quiet>()),
      m_placements(std::make_unique<Placements>()),
      m_fields(m_placements.get()) {}

LookAhead::~LookAhead() = default;

LookAhead::Hint LookAhead::next(const Board& shown, const Puzzle& typed) {
    Hint hint;
    for (const auto& line : shown.cells()) {
        for (const Cel& c : line) {
            if (c.stat == STAT_ERR) {
                hint.found = Found::Error;
                return hint;
            }
        }
    }
    if (shown.level() >= LEVEL_LOOK_AHEAD) {
        return hint;  // it shows all the look-ahead places
    }
    m_quiet->m_shown = &shown.pass().services();

    // A fresh board at the lowest level takes the typed digits without placing anything ...
    m_board = std::make_unique<Board>(*m_quiet);
    m_fields.clear();
    m_fields.wire(*m_board);
    m_board->setLevel(LEVEL_CANDIDATES);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            if (int digit = typed[9 * row + col]) {
                m_fields.set(9 * row + col, std::to_string(digit));
                m_board->chgCel(row, col);
            }
        }
    }
    // ... then the full look-ahead rebuilds from them in one pass, its placements recorded.
    Placements& p = *m_placements;
    p.count = 0;
    p.recording = true;
    m_board->useRemovals(shown.removals());  // the rebuild takes them away too
    m_board->setLevel(LEVEL_LOOK_AHEAD);
    p.recording = false;
    for (const auto& line : m_board->cells()) {
        for (const Cel& c : line) {
            if (c.stat == STAT_ERR) {
                hint.found = Found::Contradiction;
                return hint;
            }
        }
    }
    for (int i = 0; i < p.count; ++i) {
        int cell = p.placed[static_cast<size_t>(i)];
        const Cel& found = m_board->cel(cell / 9, cell % 9);
        if (found.stat == STAT_CALC && shown.cel(cell / 9, cell % 9).stat == STAT_EMPTY) {
            hint = {Found::Digit, cell / 9, cell % 9, found.num + 1};
            return hint;
        }
    }
    return hint;
}
