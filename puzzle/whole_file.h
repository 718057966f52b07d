// SPDX-License-Identifier: MIT
// A file written whole or not at all: what Save writes, so that a full disk, a file-size limit
// or a failing device never leaves half a file, nor an empty one, where a whole one stood.
#pragma once

#include <string>
#include <string_view>

// Writes `bytes` to a new file beside `path` (in the same directory, named after it and
// hidden), checking every write, then flushes it to the disk (fsync), closes it, and renames
// it over `path` only when all of that succeeded; a file that stood at `path` keeps its
// permissions. Through a symbolic link the file it names is replaced, the link kept. On any
// failure the new file is removed, `path` stays as it was, and `error` says why in one line
// (the name escaped; `shownAs` names it when given): false then. The caller's process should
// ignore SIGXFSZ, so that a file-size limit fails the write (EFBIG) instead of ending it.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error,
                    std::string_view shownAs = {});
