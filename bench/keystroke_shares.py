#!/usr/bin/env python3
# Where a keystroke's time goes, from a profile of the program taken while keystroke.py types:
# each sample of the program's threads is matched to the key being handled at its time
# (keystroke.py --keys: arrival and time to the screen of every key) and put in the share of
# the innermost of these it is in: the wait cursor set around each change pass, the caption,
# the fields written by the pass, the rest of the pass (the board's own work), the repaint
# of the window, the rest of the key's handling (the line edit, the focus moving); the
# keystroke plugin's own stamping is left out.
# The profile: the samples of `perf record -k mono -e cpu-clock --call-graph dwarf`, written
# out by `perf script -F tid,time,ip,sym --ns`.
# Usage: keystroke_shares.py PERF_SCRIPT_OUTPUT KEYS_TSV
import bisect
import collections
import sys

# Innermost first: a sample goes to the first of these found walking its stack outwards.
SHARES = [
    ("probe", ["KeystrokeProbe"]),
    ("wait cursor", ["QtBackend::waitCursor"]),
    ("caption", ["QtBackend::setCaption"]),
    ("field writes", ["QtField::writeText"]),
    ("board", ["CXolvikDlg::CXolvikDlg(QWidget*)::{lambda()#1}", "Board::chgCel"]),
    ("repaint", ["QWidgetRepaintManager::paintAndFlush", "QWidgetRepaintManager::sync"]),
    ("key, focus", ["QGuiApplicationPrivate::processKeyEvent"]),
]
NAMES = [name for name, _ in SHARES] + ["other"]


def share_of(stack):
    for frame in stack:
        for name, marks in SHARES:
            if any(mark in frame for mark in marks):
                return name
    return "other"


def samples(path):
    """(time in ns, stack from the innermost frame) for each sample."""
    when, stack = None, []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("\t"):
                stack.append(line.strip())
            elif line.strip():
                when, stack = round(float(line.split()[1].rstrip(":")) * 1e9), []
            elif when is not None:
                yield when, stack
                when = None
    if when is not None:
        yield when, stack


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: keystroke_shares.py PERF_SCRIPT_OUTPUT KEYS_TSV")
    keys = []
    with open(sys.argv[2], encoding="utf-8") as f:
        next(f)
        for line in f:
            program, _, _, kind, _, _, shown, _, arrival = line.rstrip("\n").split("\t")
            if program == "xolvik" and shown != "none":
                keys.append((int(arrival), int(arrival) + round(float(shown) * 1e3), kind))
    keys.sort()
    starts = [k[0] for k in keys]
    counts = collections.defaultdict(collections.Counter)
    for when, stack in samples(sys.argv[1]):
        i = bisect.bisect_right(starts, when) - 1
        if i >= 0 and when <= keys[i][1]:
            counts[keys[i][2]][share_of(stack)] += 1
    counts["all keys"] = sum(counts.values(), collections.Counter())

    print("%-10s %8s " % ("keys", "samples") + " ".join("%12s" % n for n in NAMES[1:]))
    for kind in ("digit", "deletion", "arrow", "all keys"):
        c = counts[kind]
        total = sum(c.values()) - c["probe"]
        if total:
            print("%-10s %8d " % (kind, total) +
                  " ".join("%11.1f%%" % (100 * c[n] / total) for n in NAMES[1:]))


if __name__ == "__main__":
    main()
