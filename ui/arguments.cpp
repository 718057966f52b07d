#include "ui/arguments.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "board/escaped.h"
#include "board/puzzle_file.h"
#include "board/puzzle_text.h"

namespace {

// Qt's command-line options (QGuiApplication's and QApplication's, and the X11 ones), with
// whether each takes a value; Qt takes them with one dash or two, and a value after '='.
struct QtOption {
    const char* name;
    bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qmljsdebugger", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowicon", true},
    {"icon", true},
    {"qwindowtitle", true},
    {"title", true},
    {"display", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"session", true},
    {"visual", true},
    {"ncols", true},
    {"im", true},
    {"inputstyle", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"cmap", false},
    {"testability", false},
};

// How many arguments Qt's option at argv[i] takes (1 or 2), or 0 when it is none of Qt's.
int qtOptionLength(int argc, char** argv, int i) {
    std::string_view arg = argv[i];
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    std::string_view name = arg.substr(0, arg.find('='));
    for (const QtOption& o : kQtOptions) {
        if (name == o.name) {
            bool inline_value = name.size() < arg.size();
            return o.value && !inline_value && i + 1 < argc ? 2 : 1;
        }
    }
    return 0;
}

// Shown in one line: at most 60 characters of what the user gave, escaped.
std::string quoted(std::string_view s) {
    return escaped(s);
}

bool isNumber(std::string_view s) {
    return !s.empty() && s.size() < 10 &&
           s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Puzzle `number` (the first when none) of the file `name` into `puzzle`; otherwise why not,
// in one line. Only a regular file is read, and only as far as that puzzle.
std::string puzzleOfFile(std::string_view name, std::optional<std::string_view> number,
                         std::optional<Puzzle>& puzzle) {
    PuzzleFile file;
    std::string why;
    if (!file.open(std::string(name), why)) {
        if (errno == ENOENT) {
            return "'" + quoted(name) + "' is neither a puzzle nor a file that can be read (" +
                   std::strerror(ENOENT) + "); as a puzzle: " + describe(readPuzzleText(name).why);
        }
        return why;
    }
    std::optional<FilePuzzle> p = file.at(number ? std::stoi(std::string(*number)) : 1, why);
    if (!p) {
        return why;
    }
    puzzle = p->puzzle;
    return {};
}

StartRequest error(std::string why) {
    StartRequest r;
    r.kind = StartRequest::Error;
    r.text = std::move(why);
    return r;
}

}  // namespace

StartRequest readArguments(int argc, char** argv, const char* program) {
    StartRequest request;
    bool named = false;
    std::optional<std::string_view> file;    // FILE
    std::optional<std::string_view> number;  // its N
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            request.kind = StartRequest::Help;
            request.text = std::string("Usage: ") + program +
                           " [OPTION]... [PUZZLE | FILE] [N]\n"
                           "Works out the candidates of a 9x9 number-placement puzzle as you "
                           "type its givens.\n\n"
                           "  PUZZLE     a puzzle in one argument: 81 cells of 1-9, with . or 0 "
                           "for a blank\n"
                           "  FILE       a file holding puzzles; the first one is entered\n"
                           "  N          after FILE: enter its puzzle N instead\n"
                           "  --help     show this help and exit\n"
                           "  --version  show the version and exit\n\n"
                           "Qt's own options (-platform, -style, -display ...) work as usual.\n";
            return request;
        }
        if (arg == "--version") {
            request.kind = StartRequest::Version;
            request.text = std::string(program) + " " XOLVIK_VERSION "\n";
            return request;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            int length = qtOptionLength(argc, argv, i);
            if (length == 0) {
                return error("unknown option '" + quoted(arg) + "' (see --help)");
            }
            i += length - 1;
            continue;
        }
        if (named) {
            if (file && !number && isNumber(arg)) {
                number = arg;
                continue;
            }
            return error("one puzzle at a time: '" + quoted(arg) + "' is one too many");
        }
        named = true;
        if ((request.puzzle = readPuzzle(arg))) {
            continue;
        }
        file = arg;
    }
    if (file) {
        std::string why = puzzleOfFile(*file, number, request.puzzle);
        if (!why.empty()) {
            return error(why);
        }
        request.file = *file;
        request.number = number ? std::stoi(std::string(*number)) : 1;
    }
    return request;
}
