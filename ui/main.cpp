// The program's entry: without a display it says so in one line; otherwise the application
// shows the grid until the user closes it.
#include <cstdio>
#include <cstring>

#include "ui/xolvik_app.h"

int main(int argc, char** argv) {
    if (!hasDisplay(argc, argv)) {
        const char* name = argc > 0 && argv[0] ? argv[0] : "xolvik";
        if (const char* slash = std::strrchr(name, '/')) {
            name = slash + 1;
        }
        std::fprintf(stderr,
                     "%s: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                     "not set)\n",
                     name);
        return 1;
    }
    bool keepStyle = styleChosen(argc, argv);  // before the toolkit takes its options out
    CXolvikApp app(argc, argv, keepStyle);
    app.InitInstance();
    return 0;
}
