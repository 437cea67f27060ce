// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/judge_options.h"

#include <ostream>

#include "ai/built_in_network.h"

namespace dv {

bool ReadJudgeOption(int argc, char** argv, int& i, JudgeOptions& o) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--json") {
        o.Json = true;
    } else if (a == "--level" && hasValue) {
        o.LevelKnown = ParseComputerLevel(argv[++i], o.Level);
    } else if (a == "--weights" && hasValue) {
        o.Weights = argv[++i];
    } else {
        return false;
    }
    return true;
}

int CheckJudgeLevel(const char* command, const JudgeOptions& o, std::ostream& err) {
    if (o.LevelKnown) return 0;
    err << command << ": --level takes Beginner, Classic, Strong or Master\n";
    return 2;
}

const TNeuralWeights* JudgeNetworks(const char* command, const JudgeOptions& o,
                                    std::unique_ptr<TNeuralWeights>& own, std::ostream& err) {
    std::string error;
    if (!o.Weights) {
        const TNeuralWeights* shared = SharedNetworks(&error);
        if (!shared) err << command << ": " << error << '\n';
        return shared;
    }
    own = std::make_unique<TNeuralWeights>();
    if (LoadNeuralWeights(o.Weights, *own, error)) return own.get();
    err << command << ": " << error << '\n';
    own.reset();
    return nullptr;
}

} // namespace dv
