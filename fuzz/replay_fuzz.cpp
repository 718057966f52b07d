// SPDX-License-Identifier: MIT
// libFuzzer target over the replay script reader and the board. The input is a replay script
// (any of its commands but `open`: text, focus, the player's removals, positions given whole
// and the step finder's paths among them; a malformed line is skipped) run against a fresh
// session, so any bytes reach any field, invalid UTF-8 and long texts included. After every
// line the board must be in a state the engine allows, the pass must have kept within its
// trial bound, and every trace line must have fit the trace buffer. Each line runs on two
// boards, one with the tuned routines and one with their plain forms, which must write the
// same lines (trace, writes, captions, beeps, the step finder's) and hold the same board
// afterwards.
//
// The step finder's commands (a hint, a path, a step...) each search a position through every
// technique, which on a grid nearly empty takes long under the sanitizers (their cost is the
// benchmarks' to measure): a script runs its first few of them and skips the rest, so that an
// input of many (a seed that plays a whole puzzle by hints) still runs within the time-out.
//
// A pass that never ends would only show as a time-out; a watchdog on CPU-time ticks checks
// the bound while a pass runs and aborts as soon as it is passed, with the stack of the loop.
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/forms_pair.h"
#include "tools/invariants.h"

namespace {

// The counters at the start of the line under way (a `puzzle` line runs many passes), for the
// watchdog.
volatile long long s_trials0 = 0;
volatile long long s_elims0 = 0;
volatile long long s_passes0 = 0;
const Board* volatile s_board = nullptr;  // the board of the line under way

void onTick(int) {
    const Board* board = s_board;
    if (!board) {
        return;
    }
    const PassCounts& n = board->counts();
    if (board->busy() &&
        n.trials - s_trials0 > trialBound(n.elims - s_elims0, n.passes - s_passes0)) {
        static const char msg[] = "xolvik-fuzz: a change pass ran past its trial bound\n";
        ssize_t ignored = write(STDERR_FILENO, msg, sizeof msg - 1);
        (void)ignored;
        abort();
    }
}

// The step finder's searches a script runs (see above).
constexpr int kSearches = 6;

// The line is a command of the step finder's (its first word, after any spaces).
bool searchesPositions(std::string_view line) {
    size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return false;
    }
    line.remove_prefix(start);
    std::string_view word = line.substr(0, line.find_first_of(" \r"));
    for (std::string_view command :
         {"hint", "apply", "step", "steps", "path", "explain", "rate", "new"}) {
        if (word == command) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void fail(const std::string& what, std::string_view line) {
    std::string shown;
    for (char ch : line.substr(0, 120)) {
        auto u = static_cast<unsigned char>(ch);
        if (u >= 0x20 && u < 0x7f) {
            shown += ch;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            shown += hex;
        }
    }
    std::fprintf(stderr, "xolvik-fuzz: %s\n  after the line: %s\n", what.c_str(), shown.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    struct sigaction action = {};
    action.sa_handler = onTick;
    action.sa_flags = SA_RESTART;
    sigaction(SIGVTALRM, &action, nullptr);
    itimerval every = {{0, 100000}, {0, 100000}};
    setitimer(ITIMER_VIRTUAL, &every, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FormsPair pair;
    std::string_view script(reinterpret_cast<const char*>(data), size);
    std::string error;
    int searches = 0;
    while (!script.empty()) {
        size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        if (searchesPositions(line) && ++searches > kSearches) {
            continue;
        }

        pair.run([&](Replay& replay, FormsPair::Side side) {
            std::string on = std::string(" (") + FormsPair::name(side) + " routines)";
            const PassCounts& n = replay.board().counts();
            long long trials = n.trials;
            long long elims = n.elims;
            long long passes = n.passes;
            s_trials0 = trials;
            s_elims0 = elims;
            s_passes0 = passes;
            s_board = &replay.board();
            replay.runLine(line, error);
            s_board = nullptr;
            if (n.trials - trials > trialBound(n.elims - elims, n.passes - passes)) {
                fail(std::to_string(n.passes - passes) + " passes ran " +
                         std::to_string(n.trials - trials) + " trials for " +
                         std::to_string(n.elims - elims) + " eliminations" + on,
                     line);
            }
            if (std::string fault = boardFault(replay.board()); !fault.empty()) {
                fail(fault + on, line);
            }
            if (replay.desk().longestTrace() > 255) {
                fail("a trace line of " + std::to_string(replay.desk().longestTrace()) +
                         " characters did not fit the trace buffer" + on,
                     line);
            }
            if (replay.desk().waitDepth() != 0) {
                fail("the wait cursor was left on" + on, line);
            }
        });
        if (std::string difference = pair.difference(); !difference.empty()) {
            fail("the tuned routines and their plain forms part at " + difference, line);
        }
    }
    return 0;
}
