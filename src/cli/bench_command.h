#pragma once
// `dorvanta-cli bench`: the computer's choice, race odds and cube estimates over the fixed set
// of bench positions, timed, with a signature that changes whenever any of them changes.
#include <cstdint>
#include <iosfwd>

namespace dv {

struct TBenchResult {
    int Positions = 0;
    double ElapsedMs = 0;
    uint64_t Signature = 0;
};

TBenchResult RunBenchSet();

int RunBench(std::ostream& out);

} // namespace dv
