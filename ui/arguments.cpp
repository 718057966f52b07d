#include "ui/arguments.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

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

// Shown in one line: at most 60 characters of what the user gave, control bytes escaped.
std::string quoted(std::string_view s) {
    std::string out;
    for (char ch : s.substr(0, 60)) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return s.size() > 60 ? out + "..." : out;
}

// The parts of a message, one after the other. Appending, where `"text" + string` would
// insert at the front: GCC 12 then warns of an overlapping copy that cannot happen (-Wrestrict,
// its bug 105651) at -O3 and with Debian's hardening flags.
template <typename... Parts>
StartRequest error(const Parts&... parts) {
    StartRequest r;
    r.kind = StartRequest::Error;
    (r.text.append(std::string_view(parts)), ...);
    return r;
}

}  // namespace

StartRequest readArguments(int argc, char** argv, const char* program) {
    StartRequest request;
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            request.kind = StartRequest::Help;
            request.text = std::string("Usage: ").append(program) +
                           " [OPTION]... [PUZZLE | FILE]\n"
                           "Works out the candidates of a 9x9 number-placement puzzle as you "
                           "type its givens.\n\n"
                           "  PUZZLE     a puzzle in one argument: 81 cells of 1-9, with . or 0 "
                           "for a blank\n"
                           "  FILE       a file holding a puzzle; the first one is entered\n"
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
                return error("unknown option '", quoted(arg), "' (see --help)");
            }
            i += length - 1;
            continue;
        }
        if (named) {
            return error("one puzzle at a time: '", quoted(arg), "' is one too many");
        }
        named = true;
        if ((request.puzzle = readPuzzle(arg))) {
            continue;
        }
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            return error("'", quoted(arg), "' is a directory, not a puzzle");
        }
        std::ifstream file{std::string(arg), std::ios::binary};
        if (!file) {
            return error("'", quoted(arg), "' is neither a puzzle nor a file that can be read (",
                         std::strerror(errno), ")");
        }
        std::ostringstream text;
        text << file.rdbuf();
        if (file.bad()) {
            return error("cannot read '", quoted(arg), "'");
        }
        if (!(request.puzzle = firstPuzzle(text.str()))) {
            return error("'", quoted(arg), "' holds no puzzle");
        }
    }
    return request;
}
