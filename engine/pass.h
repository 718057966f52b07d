// What the cells and groups of one board share while a change pass runs (the pending-group
// list, the quiet switch, the services for the trace and for a broken internal rule) and what
// the pass reports when it ends: its Outcome, the effects for the window to show, in order.
// Each board owns one PassContext; nothing of it is shared between boards.
#pragma once

#include <bitset>

#include "platform/backend.h"

class Grp;

// Which routines a board runs: the tuned ones, or the plain forms that say what the tuned
// ones must do (the fuzzer, the endurance run and the tests run a second board on them).
enum class Forms { Tuned, Plain };

// One effect of a pass for the window to show.
struct Effect {
    enum class Kind { Caption, Beep, Select };
    Kind kind;
    // The trace lines and field writes of the pass before this effect: where it stands among
    // them, for a recorder that keeps every effect in the order the pass met it.
    int at;
    platform::Beep beep;  // Beep: which one
    int row;              // Select: the cell whose field's text is selected, 0-based
    int col;
    char text[32];  // Caption: the text, NUL-terminated, a final newline included
};

// What a change pass did: its effects in order (at most one caption), and the cells whose
// state or digit changed.
struct Outcome {
    static constexpr int kMaxEffects = 8;  // a pass has at most five
    Effect effects[kMaxEffects];
    int count = 0;
    std::bitset<81> changed;  // cell 9 * row + col, 0-based

    // The caption the pass set, or null.
    const char* caption() const;
    // The beep the pass sounded last; false when none.
    bool beep(platform::Beep& kind) const;
    // The cell whose text the pass selected last; false when none.
    bool selected(int& row, int& col) const;
};

class PassContext {
public:
    Grp* listTop = nullptr;  // newest pending group; null when the list is empty
    bool quiet = false;      // while set, numFix writes no digit into a field (trials)
    int level = 3;           // help level (see board.h)
    Outcome outcome;         // the effects of the pass running
    int outputs = 0;         // trace lines and field writes of the pass running

    explicit PassContext(platform::Backend& services) : m_services(&services) {}

    // Formats into a 256-character buffer and sends the line to the trace, unless the trace
    // is off. No newline is added.
    void trace(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Counts a field write of the pass, for the order of the effects.
    void wrote() { outputs += 1; }
    void caption(const char* text);
    void beep(platform::Beep kind);
    void select(int row, int col);
    // A broken internal rule: ends the process through the services, after the message box
    // `box` unless it is null.
    [[noreturn]] void fatal(const char* box);
    // Starts a new pass: no effects, nothing written yet.
    void start() {
        outcome.count = 0;
        outcome.changed.reset();
        outputs = 0;
    }

    platform::Backend& services() const { return *m_services; }

private:
    Effect& add(Effect::Kind kind);

    platform::Backend* m_services;
};
