// SPDX-License-Identifier: MIT
// What the cells and groups of one board share while a change pass runs (the pending-group
// list, the quiet switch, the services for the trace and for a broken internal rule) and what
// the pass reports when it ends: its Outcome, the effects for the window to show, in order.
// Each board owns one PassContext; nothing of it is shared between boards.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "engine/help_level.h"
#include "engine/undo_log.h"
#include "platform/backend.h"

class Grp;

// The candidates the player removed (pencil marks): bit d - 1 of entry 9 * row + col (0-based)
// for digit d. Every pass of the board honours them: see Board::exclude.
using Removals = std::array<std::uint16_t, 81>;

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

// Why a candidate is gone from a cell: the first thing that removed it.
struct Removal {
    enum Kind : unsigned char { None, Seen, Trial };
    // How a failed trial met its contradiction.
    enum Failure : unsigned char { Unknown, Empty, NoPlace, Repeated };
    Kind kind = None;
    unsigned char cell = 0;     // Seen: the cell (9 * row + col, 0-based) whose digit removed it
    Failure failure = Unknown;  // Trial: the trial of this candidate in this cell failed ...
    unsigned char where = 0;    // ... at this cell (Empty, Repeated) or group (NoPlace: 0..8
                                // rows, 9..17 columns, 18..26 boxes)
    unsigned char digit = 0;    // ... for this digit index (NoPlace, Repeated)
};

// What the board records of why it placed and removed what it did since its last rebuild.
struct Reasons {
    static constexpr unsigned char kSingle = 0xFF;
    static constexpr unsigned char kNone = 0xFE;
    // For a calculated cell: kSingle (its only candidate left) or the group (0..26, as in
    // Removal::where) where it was the last place for its digit; kNone for any other cell.
    unsigned char placed[81];
    Removal removed[81][9];  // per cell and digit index

    Reasons() { clear(); }
    void clear() {
        for (unsigned char& p : placed) {
            p = kNone;
        }
        for (auto& cell : removed) {
            for (Removal& r : cell) {
                r = Removal{};
            }
        }
    }
};

// The first contradiction a trial met, recorded where it is detected.
struct TrialFailure {
    Removal::Failure kind = Removal::Unknown;
    unsigned char where = 0;
    unsigned char digit = 0;
    bool set = false;
};

class PassContext {
public:
    Grp* listTop = nullptr;        // newest pending group; null when the list is empty
    bool quiet = false;            // while set, numFix writes no digit into a field (trials)
    int level = LEVEL_LOOK_AHEAD;  // help level
    Outcome outcome;               // the effects of the pass running
    int outputs = 0;               // trace lines and field writes of the pass running
    Reasons* reasons = nullptr;    // where the board records its reasons, if it does
    TrialFailure failure;          // the first contradiction of the trial under way
    UndoLog undo;                  // what the trial under way changed (the tuned forms)
    Removals removals{};           // the candidates the player removed, by cell

    // A contradiction met: kept unless one was already met since the last takeFailure.
    void failed(Removal::Failure kind, int where, int digit = 0) {
        if (!failure.set) {
            failure = {kind, static_cast<unsigned char>(where), static_cast<unsigned char>(digit),
                       true};
        }
    }
    TrialFailure takeFailure() {
        TrialFailure f = failure;
        failure = {};
        return f;
    }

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
        failure = {};
    }

    platform::Backend& services() const { return *m_services; }

private:
    Effect& add(Effect::Kind kind);

    platform::Backend* m_services;
};
