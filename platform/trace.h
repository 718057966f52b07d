// The diagnostic trace: printf-style lines sent to the backend's trace output.
#pragma once

namespace platform {

// Formats into a 256-character buffer and sends the result on; adds no newline. Does no
// formatting at all while the backend does not want trace lines.
void dbgPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
