// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/bear_off_file.h"

#include <cmath>
#include <cstring>

#include "text/sha256.h"

namespace dv {

namespace {

constexpr char Magic[4] = {'D', 'V', 'B', 'O'};
constexpr uint32_t FormatVersion = 1;
constexpr uint32_t Sizes[4] = {HomeBoardCount, BearOffTables::FinishRolls,
                               BearOffTables::FullBoardCount, BearOffTables::FirstOffRolls};
constexpr std::size_t HeaderBytes = sizeof Magic + 4 + sizeof Sizes;
constexpr std::size_t FinishFloats = std::size_t{HomeBoardCount} * BearOffTables::FinishRolls;
constexpr std::size_t FirstOffFloats =
    std::size_t{BearOffTables::FullBoardCount} * BearOffTables::FirstOffRolls;
constexpr std::size_t ChecksumBytes = 32;

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

uint32_t GetU32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void PutRows(std::string& out, std::span<const float> rows) {
    for (float f : rows) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        PutU32(out, v);
    }
}

// The rows at p, false when one is not a set of chances adding up to one.
bool GetRows(const unsigned char* p, std::size_t floats, int rowLength, std::vector<float>& rows) {
    rows.resize(floats);
    for (std::size_t i = 0; i < floats; ++i) {
        const uint32_t v = GetU32(p + 4 * i);
        std::memcpy(&rows[i], &v, 4);
    }
    for (std::size_t r = 0; r < floats; r += rowLength) {
        double sum = 0;
        for (int n = 0; n < rowLength; ++n) {
            const float c = rows[r + n];
            if (!(c >= 0.0f && c <= 1.0f)) return false;
            sum += c;
        }
        if (std::fabs(sum - 1.0) > 1e-4) return false;
    }
    return true;
}

} // namespace

std::size_t BearOffFileBytes() {
    return HeaderBytes + 4 * (FinishFloats + FirstOffFloats) + ChecksumBytes;
}

std::string SerialiseBearOffTables(const BearOffTables& tables) {
    std::string out(Magic, sizeof Magic);
    out.reserve(BearOffFileBytes());
    PutU32(out, FormatVersion);
    for (uint32_t s : Sizes)
        PutU32(out, s);
    PutRows(out, tables.FinishRows());
    PutRows(out, tables.FirstOffRows());
    const auto sum = Sha256(out);
    out.append(reinterpret_cast<const char*>(sum.data()), sum.size());
    return out;
}

bool ParseBearOffTables(std::string_view bytes, BearOffTables& tables) {
    if (bytes.size() != BearOffFileBytes()) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(p, Magic, sizeof Magic) != 0 || GetU32(p + 4) != FormatVersion) return false;
    for (int i = 0; i < 4; ++i)
        if (GetU32(p + 8 + 4 * i) != Sizes[i]) return false;
    const std::size_t body = bytes.size() - ChecksumBytes;
    const auto sum = Sha256(bytes.substr(0, body));
    if (std::memcmp(sum.data(), p + body, ChecksumBytes) != 0) return false;
    std::vector<float> finish, firstOff;
    if (!GetRows(p + HeaderBytes, FinishFloats, BearOffTables::FinishRolls, finish) ||
        !GetRows(p + HeaderBytes + 4 * FinishFloats, FirstOffFloats, BearOffTables::FirstOffRolls,
                 firstOff))
        return false;
    return BearOffTables::FromRows(std::move(finish), std::move(firstOff), tables);
}

} // namespace dv
