// dorvanta-cli: the game's engine from the command line.
#include <cstring>
#include <iostream>

#include "cli/analyse_command.h"

namespace {

int Usage() {
    std::cerr << "usage: dorvanta-cli analyse   < positions\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    if (std::strcmp(argv[1], "analyse") == 0) return dv::RunAnalyse(std::cin, std::cout);
    return Usage();
}
