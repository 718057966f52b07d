// SPDX-License-Identifier: MIT
// A board's 81 entry fields held in memory: the text each cell reads (UTF-8, read the way a
// code page 932 program reads it) and what the board writes into it. Whoever shows the fields
// is told of each write. The session's fields and the tests' boards are these; the window's
// line edits only show them.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "board/board.h"

class TextFields {
public:
    // Told what the board does to a field; `cell` is 9 * row + col, 0-based.
    class Listener {
    public:
        virtual ~Listener() = default;
        // The board wrote `utf8` (a digit it placed, or "" as a rebuild empties the field).
        virtual void written(int cell, const char* utf8) = 0;
        // The board asked for the field to be drawn afresh (its cell's state may change).
        virtual void invalidated(int /*cell*/) {}
    };

    explicit TextFields(Listener* listener = nullptr);
    ~TextFields();
    TextFields(const TextFields&) = delete;
    TextFields& operator=(const TextFields&) = delete;

    // Wires `board`'s cells to these fields.
    void wire(Board& board);
    // The text of a field, by cell.
    const std::string& text(int cell) const;
    // Leaves the field holding `text`, cut at its first NUL (a field holds nothing past one, as
    // a classic entry field does), telling no one: a user's edit, for the change pass to read.
    void set(int cell, std::string text);
    // Empties every field, telling no one.
    void clear();

private:
    class Cell;
    std::array<std::unique_ptr<Cell>, 81> m_cells;  // by cell
};
