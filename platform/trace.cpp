#include "platform/trace.h"

#include <cstdarg>
#include <cstdio>

#include "platform/backend.h"

namespace platform {

void dbgPrint(const char* format, ...) {
    Backend& b = backend();
    if (!b.traceOn()) {
        return;
    }
    char pszBuf[256];  // every line of the program fits
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(pszBuf, sizeof pszBuf, format, args);
    va_end(args);
    b.trace(pszBuf, length);
}

}  // namespace platform
