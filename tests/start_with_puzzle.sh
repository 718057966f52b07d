#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program started with a puzzle, given as its text and as a file, in an X server of its
# own: the window opens with the puzzle entered and closes with status 0. A puzzle that the
# look-ahead finishes says so; otherwise the caption is the first field's (its given).
# Usage: start_with_puzzle.sh PROGRAM PUZZLE_FILE HARDER_FILE
set -uo pipefail
program=$1
file=$2
harder=$3
"$(dirname "$0")/../tools/need.sh" Xvfb xdotool || exit $?
if [ -z "${XOLVIK_XVFB:-}" ]; then
    exec "$(dirname "$0")/../tools/with-xvfb.sh" "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/x11_window.sh"  # fail: says why, with the program's standard error

run() {
    "$program" $1 2>"$work/app.log" &
    local app=$! wid=""
    for _ in $(seq 300); do
        wid=$(xdotool search --onlyvisible --name '^Xolvik' 2>/dev/null | head -n 1) && [ -n "$wid" ] && break
        sleep 0.1
    done
    if [ -z "$wid" ]; then
        kill "$app" 2>/dev/null
        wait "$app"
        fail "$1: no window appeared (the program's exit status $?)"
    fi
    xdotool windowfocus --sync "$wid"
    local title=""
    for _ in $(seq 200); do
        title=$(xdotool getwindowname "$wid")
        [ "$title" = "$2" ] && break
        sleep 0.05
    done
    xdotool key alt+F4
    local status=0
    wait "$app" || status=$?
    [ "$title" = "$2" ] || fail "$1: title '$title', expected '$2'"
    [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

# The first puzzle of the file arrives finished.
run "$(grep -v '^#' "$file" | head -n 1)" "Xolvik Finish"
run "$file" "Xolvik Finish"
# The harder file's second puzzle, which the look-ahead leaves open (its first does not),
# starts with a given 7.
run "$harder 2" "Xolvik [1,1]=<7>"
echo ok
