// SPDX-License-Identifier: MIT
// The export from the command line, without a display:
//   xolvik --export OUT.pdf|.svg|.png [--what puzzle|grid|candidates|solution]
//          [--per-page 1|2|4|6] [--paper a4|letter] [--size PIXELS] FILE|PUZZLE [N|all]
// Puzzle N of FILE (the first when no N is given) as a lone grid, or with `all` every puzzle of
// the file with its number and the file's name. The format follows OUT's ending.
#pragma once

#include <QStringList>
#include <string>

#include "ui/export_file.h"

struct ExportRequest {
    QString out;  // the file to write
    ExportFormat format = ExportFormat::Pdf;
    PrintContent content = PrintContent::Puzzle;
    ExportOptions options;
    Sheet sheet;
    std::string error;  // why the command line asks for nothing that can be written; one line
};

// True when argv holds --export (or --export=OUT) before any `--`.
bool asksExport(int argc, char** argv);

// Reads the command line (`arguments`, the program's name first) and the puzzles it names into
// a sheet; `error` says what is wrong when anything is (an unknown option or format, a file
// that cannot be read, N out of range, a puzzle without one solution for `solution`).
ExportRequest readExportRequest(const QStringList& arguments);

// The whole export, for main(): a toolkit without a display (Qt's offscreen platform), the
// request read and the file written. The exit status: 0 when written, 2 for a bad command line
// or input, 1 when the file cannot be written (nothing is left of it then); each failure one
// line on standard error, starting with `program`.
int runExport(int argc, char** argv, const char* program);
