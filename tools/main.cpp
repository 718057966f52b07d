// xolvik-replay [SCRIPT]: runs a script of user actions against a board (standard input
// when no file is named) and prints every observable effect in order.
#include <fstream>
#include <iostream>

#include "tools/replay.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: xolvik-replay [SCRIPT]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "xolvik-replay: cannot open " << argv[1] << '\n';
            return 2;
        }
    }
    std::ios::sync_with_stdio(false);
    Replay replay(&std::cout);
    int status = replay.runScript(argc == 2 ? file : std::cin, std::cerr);
    std::cout.flush();
    return status;
}
