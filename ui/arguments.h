// The program's command line: an optional puzzle, given as its text or as a file holding it,
// and --help and --version. Qt's own options (-platform NAME, -style=NAME, ...) are left to
// Qt and pass unexamined.
#pragma once

#include <optional>
#include <string>

#include "board/puzzle.h"

struct StartRequest {
    enum Kind { Run, Help, Version, Error };
    Kind kind = Run;
    std::optional<Puzzle> puzzle;  // Run: the puzzle to enter, if any
    std::string file;              // Run: the file it comes from, if any (FILE)
    int number = 1;                // and its place in the file (N)
    std::string text;              // Help, Version: what to print; Error: why, in one line
};

// Reads argv[1..argc-1]. PUZZLE is a puzzle in one argument (see readPuzzle); anything else
// that is not an option names a FILE, whose first puzzle is taken, or its puzzle N when a
// number follows (see PuzzleFile: only a regular file, read only as far as that puzzle). An
// unknown option, a second puzzle, or a file that cannot be read or holds no such puzzle is
// an Error.
StartRequest readArguments(int argc, char** argv, const char* program);
