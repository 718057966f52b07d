#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The generator's thread cannot start (the address space limit lowered under the running
# program, as `ulimit -v` would): a new puzzle says so and clears its state, and Alt+F4 then
# ends the program with status 0 within seconds.
# Usage: generator_no_thread.sh PROGRAM
set -euo pipefail
program=$1
"$(dirname "$0")/../tools/need.sh" Xvfb xdotool prlimit || exit $?

# Always on a display of our own (tools/with-xvfb.sh).
if [ -z "${XOLVIK_XVFB:-}" ]; then
    exec "$(dirname "$0")/../tools/with-xvfb.sh" "$0" "$@"
fi

work=$(mktemp -d)
app=""
cleanup() {
    [ -n "$app" ] && kill -9 "$app" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/x11_window.sh"

"$program" 2>"$work/app.log" &
app=$!
wait_window

# Room for the heap to grow a little, none for a thread's stack.
size=$(awk '/^VmSize:/ { print $2 }' "/proc/$app/status")
prlimit --pid "$app" --as=$(( (size + 4096) * 1024 ))

# The window menu: New puzzle, Easy; twice, as a second request must not be ignored.
for _ in 1 2; do
    xdotool key --delay 100 alt+space n e
    sleep 0.5
done
kill -0 "$app" 2>/dev/null || fail "the program ended before Alt+F4"
xdotool key alt+F4
status=""
for _ in $(seq 100); do
    if ! kill -0 "$app" 2>/dev/null; then
        wait "$app" && status=0 || status=$?
        app=""
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "still running 10 s after Alt+F4"
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q . "$work/app.log" && fail "standard error is not empty"
echo "ended with status 0 after Alt+F4"
