#include "cli/position_file_reader.h"

#include "records/file_store.h"

namespace dv {

namespace {
constexpr std::size_t kSnapshotBytes = 58;
constexpr std::size_t kCubeValueByte = 55;
constexpr std::size_t kCubeInUseByte = 57;
} // namespace

bool ReadPositionFile(const std::filesystem::path& path, AnalysisInput& out, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, 4096)) {
        error = "cannot read " + path.string();
        return false;
    }
    if (bytes.size() < kSnapshotBytes) {
        error = path.string() + " is not a position file (shorter than 58 bytes)";
        return false;
    }
    std::string line;
    for (std::size_t i = 0; i < kSnapshotBytes; ++i) {
        unsigned value = static_cast<unsigned char>(bytes[i]);
        if (i == kCubeValueByte && bytes[kCubeInUseByte] == 0) value = 1; // cube not in use
        line += std::to_string(value) + ' ';
    }
    line += "inmatch=0";
    return ParseAnalysisLine(line, out, error);
}

} // namespace dv
