// dorvanta-cli: the game's engine from the command line.
#include <cstring>
#include <iostream>

#include "cli/analyse_command.h"
#include "cli/bench_command.h"
#include "cli/hint_command.h"
#include "cli/selfplay.h"
#ifdef DORVANTA_RENDER
#include "presentation/render_command.h"
#endif

namespace {

int Usage() {
    std::cerr << "usage: dorvanta-cli analyse   < positions\n"
                 "       dorvanta-cli hint FILE.sav\n"
                 "       dorvanta-cli bench\n"
                 "       dorvanta-cli selfplay --matches N --length L|mixed --seed S --data-dir DIR [--resume 1]\n"
                 "       dorvanta-cli render POSITION.sav --board N [--checkers T] [--flip] "
                 "[--out FILE.png]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    if (std::strcmp(argv[1], "analyse") == 0) return dv::RunAnalyse(std::cin, std::cout);
    if (std::strcmp(argv[1], "hint") == 0 && argc == 3)
        return dv::RunHint(argv[2], std::cout, std::cerr);
    if (std::strcmp(argv[1], "bench") == 0) return dv::RunBench(std::cout);
    if (std::strcmp(argv[1], "selfplay") == 0) return dv::RunSelfplay(argc, argv, std::cout, std::cerr);
    if (std::strcmp(argv[1], "render") == 0) {
#ifdef DORVANTA_RENDER
        return dv::RunRender(argc - 2, argv + 2, std::cout, std::cerr);
#else
        std::cerr << "render: this dorvanta-cli is built without Qt\n";
        return 2;
#endif
    }
    return Usage();
}
