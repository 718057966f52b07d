// The program's entry: what keeps the window from opening is said in one line with exit
// status 1; otherwise the application shows the grid until the user closes it.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/startup_checks.h"
#include "ui/xolvik_app.h"

int main(int argc, char** argv) {
    // Standard error may be a pipe whose reader has gone; a trace line or a sound library's
    // complaint written there must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    const char* name = argc > 0 && argv[0] ? argv[0] : "xolvik";
    if (const char* slash = std::strrchr(name, '/')) {
        name = slash + 1;
    }
    if (!hasDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "%s: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                     "not set)\n",
                     name);
        return 1;
    }
    std::string badScale = badScaleSettings();
    if (!badScale.empty()) {
        std::fprintf(stderr, "%s: %s\n", name, badScale.c_str());
        return 1;
    }
    bool keepStyle = styleChosen(argc, argv);  // before the toolkit takes its options out
    watchStartup(name);
    CXolvikApp app(argc, argv, keepStyle);
    startupDone();
    app.InitInstance();
    return 0;
}
