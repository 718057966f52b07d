#!/bin/sh
# Runs a command with DISPLAY set to an X server of its own (Xvfb), which picks a free display
# number itself, so that any number of these can run side by side.
# Usage: with-xvfb.sh COMMAND [ARGUMENT...]
set -u
fd=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$fd"' EXIT
for _ in $(seq 100); do
    [ -s "$fd" ] && break
    sleep 0.1
done
[ -s "$fd" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=":$(cat "$fd")" "$@"
