// Any bytes given to the statistics reader give counters (zeros unless exactly 24 bytes), and
// the 24 bytes written from them are the bytes read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/statistics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const dv::TStatistics s = dv::StatisticsFromBytes(bytes);
    if (size == dv::StatisticsFileSize && dv::StatisticsBytes(s) != bytes) std::abort();
    if (size != dv::StatisticsFileSize && !(s == dv::TStatistics{})) std::abort();
    return 0;
}
