// What can stop the window from opening, found before it would crash or hang, each told as
// one line on standard error.
#pragma once

#include <QString>
#include <string>

// Empty when the environment's scale settings can give a usable window, else why not:
// QT_SCALE_FACTOR must be a number from 0.25 to 16, QT_FONT_DPI a whole number from 24 to
// 1200 (Qt crashes on a scale of 0 or less, and draws nothing at a DPI of 1).
std::string badScaleSettings();

// From here until startupDone() Qt's messages are held back; when the toolkit gives up (no
// display server, no platform plugin) the program prints "PROGRAM: cannot open the window on
// DISPLAY: CAUSE" instead of Qt's abort, and exits with status 1, without a core dump.
// `display` is the one named on the command line (-display), if any. The same one line and
// status 1 when the descriptor limit is under 16 ("too few file descriptors to start"), and
// from here on for good, when an allocation fails ("out of memory").
void watchStartup(const char* program, const QString& display = {});
// The toolkit is up: when what is left of the process's limits cannot open the window (24 MiB
// of address space, a thread), one line ("not enough memory to open the window", "cannot
// start a thread: REASON") and status 1, before anything waits on a thread that cannot
// start; else the messages held back are passed on as they came.
void startupDone();
