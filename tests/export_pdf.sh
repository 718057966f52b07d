#!/bin/sh
# SPDX-License-Identifier: MIT
# The export to PDF from the command line, without a display, read back with poppler's tools:
# puzzle 3 of top95 as text holds its givens in reading order, and as an image its grid lines
# where they belong (ten across and ten down, evenly spaced, every third one thicker); the
# whole collection 4 a page on Letter takes 24 pages; a file size limit that stops the write
# leaves no file, not even a temporary one.
# Usage: export_pdf.sh XOLVIK PUZZLES_FILE
set -u
here=$(dirname "$0")
"$here/../tools/need.sh" pdftotext pdftoppm pdfinfo python3 || exit $?
xolvik=$1 puzzles=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY

"$xolvik" --export "$work/p3.pdf" "$puzzles" 3 || fail "export of puzzle 3: status $?"
givens=$(grep -v '^#' "$puzzles" | sed -n 3p | tr -cd '1-9')
text=$(pdftotext -raw "$work/p3.pdf" - | tr -cd '1-9')
[ "$text" = "$givens" ] || fail "the PDF's digits $text, not the givens $givens"

pdftoppm -r 100 -gray "$work/p3.pdf" "$work/page" || fail "pdftoppm"
python3 - "$work"/page*.pgm <<'PY' || exit 1
import sys
data = open(sys.argv[1], 'rb').read()
# A binary PGM: P5, width, height, maximum, then the pixels.
fields = data.split(maxsplit=4)
width, height = int(fields[1]), int(fields[2])
pixels = fields[4]
def runs(line):
    """The dark runs of a line of pixels: (start, length)."""
    found, start = [], None
    for i, v in enumerate(line + [255]):
        if v < 128 and start is None:
            start = i
        elif v >= 128 and start is not None:
            found.append((start, i - start))
            start = None
    return found
def check(name, line):
    lines = runs(line)
    if len(lines) != 10:
        sys.exit(f"FAIL: {len(lines)} {name} lines, not 10: {lines}")
    centres = [s + n / 2 for s, n in lines]
    gaps = [b - a for a, b in zip(centres, centres[1:])]
    if max(gaps) - min(gaps) > 2:
        sys.exit(f"FAIL: {name} lines not evenly spaced: {centres}")
    thick = [n for s, n in lines[::3]]
    thin = [n for i, (s, n) in enumerate(lines) if i % 3]
    if min(thick) <= max(thin):
        sys.exit(f"FAIL: {name} box lines {thick} not thicker than the others {thin}")
    return centres
# The grid's bounds: the page holds nothing else. Each scan runs a tenth of a cell past a
# line, clear of the digits, which are centred in their cells.
dark = [i for i, v in enumerate(pixels) if v < 128]
top, bottom = dark[0] // width, dark[-1] // width
xs = [i % width for i in dark]
left, right = min(xs), max(xs)
side = (right - left) / 9
y = int(top + side * 0.1)
check("vertical", [pixels[y * width + x] for x in range(width)])
x = int(left + side * 0.1)
check("horizontal", [pixels[y * width + x] for y in range(height)])
PY

"$xolvik" --export "$work/all.pdf" --per-page 4 --paper letter "$puzzles" all ||
    fail "export of all 4 a page: status $?"
pages=$(pdfinfo "$work/all.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 24 ] || fail "95 puzzles 4 a page on $pages pages, not 24"
pdfinfo "$work/all.pdf" | grep -q '^Page size: *612 x 792 pts (letter)' || fail "not Letter"

# A write stopped by the file size limit: status 1, one line, no file left in the folder.
prlimit --fsize=20000 -- "$xolvik" --export "$work/big.pdf" "$puzzles" all 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "a write over the size limit: status $status, not 1"
[ "$(wc -l <"$work/err")" = 1 ] || fail "not one line on standard error: $(cat "$work/err")"
leftover=$(ls "$work" | grep -v -e '^p3.pdf$' -e '^page' -e '^all.pdf$' -e '^err$')
[ -z "$leftover" ] || fail "left behind: $leftover"
echo "ok"
