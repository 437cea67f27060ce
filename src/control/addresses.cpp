#include "control/addresses.h"

#include <cstdlib>

namespace dv {

namespace {

std::string BaseFromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    std::string base = value && *value ? value : fallback;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

}  // namespace

std::string DiceServiceBase() {
    return BaseFromEnvironment("DORVANTA_DICE_BASE", "https://www.random.org");
}

std::string RemoteDiceAddress() {
    return DiceServiceBase() + "/integers/?num=100&min=1&max=6&col=1&base=10&format=plain&rnd=new";
}

}  // namespace dv
