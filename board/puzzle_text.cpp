#include "board/puzzle_text.h"

namespace {

// The line of `text` that starts at `pos`, without its LF or CR LF (or a CR ending the text);
// `next` becomes the start of the line after it, past the end of the text for the last.
std::string_view lineAt(std::string_view text, size_t pos, size_t& next) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) {
        end = text.size();
    }
    next = end + 1;
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Drawing characters and white space between the cells of a line.
bool isDecoration(char c) {
    return c == ' ' || c == '\t' || c == '|' || c == '-' || c == '+';
}

// A cell's value 0..9 ('.' and '0' are blanks), or -1 when `c` is no cell.
int cellValue(char c) {
    if (c >= '1' && c <= '9') {
        return c - '0';
    }
    return c == '.' || c == '0' ? 0 : -1;
}

// The cells of `line`: how many, or -1 when it holds a character that is neither a cell nor
// a decoration. `out`, when given, receives them from index `at` on, as far as it reaches.
int readLine(std::string_view line, Puzzle* out, int at) {
    int n = 0;
    for (char c : line) {
        int v = cellValue(c);
        if (v >= 0) {
            if (out && at + n < 81) {
                (*out)[at + n] = static_cast<std::uint8_t>(v);
            }
            ++n;
        } else if (!isDecoration(c)) {
            return -1;
        }
    }
    return n;
}

bool isComment(std::string_view line) {
    size_t k = line.find_first_not_of(" \t");
    return k != std::string_view::npos && line[k] == '#';
}

}  // namespace

std::optional<Puzzle> readPuzzle(std::string_view text) {
    Puzzle puzzle{};
    int cells = 0;
    for (size_t pos = 0, next = 0; pos <= text.size(); pos = next) {
        int n = readLine(lineAt(text, pos, next), &puzzle, cells);
        if (n < 0 || (n != 0 && n != 9 && n != 81)) {
            return std::nullopt;
        }
        cells += n;
        if (cells > 81) {
            return std::nullopt;
        }
    }
    // Lines of 9 or 81 adding up to 81: one line of 81, or nine of 9.
    if (cells != 81) {
        return std::nullopt;
    }
    return puzzle;
}

std::optional<Puzzle> firstPuzzle(std::string_view fileText) {
    std::string rest;  // the text without its comment lines
    bool decided = false;
    for (size_t pos = 0, next = 0; pos <= fileText.size(); pos = next) {
        std::string_view line = lineAt(fileText, pos, next);
        if (isComment(line)) {
            continue;
        }
        if (!decided) {
            int n = readLine(line, nullptr, 0);
            if (n == 81) {
                return readPuzzle(line);
            }
            decided = n != 0;
        }
        rest.append(line);
        rest.push_back('\n');
    }
    return readPuzzle(rest);
}

std::string writePuzzle(const Puzzle& puzzle) {
    std::string line(81, '.');
    for (int k = 0; k < 81; ++k) {
        if (puzzle[k] >= 1 && puzzle[k] <= 9) {
            line[k] = static_cast<char>('0' + puzzle[k]);
        }
    }
    return line;
}
