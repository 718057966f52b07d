#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the files the hostile-argument tests read, in DIR (the build tree), when missing: a
# FIFO with no writer, a 300 MB sparse file of zeros, a file of 10^6 puzzles (82 MB), a puzzle
# after a long line, a puzzle in a file whose name is not UTF-8; and a
# runtime directory for the toolkit, private as it wants one.
# Usage: make_hostile_files.sh DIR
set -e
mkdir -p "$1"
cd "$1"
[ -p fifo ] || mkfifo fifo
mkdir -p runtime
chmod 700 runtime
[ -f zeros ] || truncate -s 300M zeros
puzzle=4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......
# A puzzle after a line of 5000 spaces, and one in a file whose name is not UTF-8.
[ -f long_line.txt ] || { printf '%5000s\n' ''; echo "$puzzle"; } >long_line.txt
bad="not-utf8-$(printf '\377').txt"
[ -f "$bad" ] || echo "$puzzle" >"$bad"
if [ ! -f million.txt ]; then
    yes 4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4...... |
        head -n 1000000 >million.tmp
    mv million.tmp million.txt
fi
