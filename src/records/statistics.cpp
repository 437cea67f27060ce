// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statistics.h"

#include "records/counters.h"
#include "records/file_store.h"
#include "records/old_file_name.h"

namespace dv {

namespace {

// The counters in file order.
constexpr int32_t TStatistics::*FileOrder[] = {
    &TStatistics::PlayerGamesWon,   &TStatistics::ComputerGamesWon,
    &TStatistics::PlayerMatchesWon, &TStatistics::ComputerMatchesWon,
    &TStatistics::GamesPlayed,      &TStatistics::MatchesPlayed};

} // namespace

std::string StatisticsBytes(const TStatistics& s) {
    std::string bytes;
    for (auto field : FileOrder) {
        const uint32_t v = static_cast<uint32_t>(s.*field);
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((v >> shift) & 0xFF);
    }
    return bytes;
}

TStatistics StatisticsFromBytes(std::string_view bytes) {
    TStatistics s;
    if (bytes.size() != StatisticsFileSize) return s;
    size_t at = 0;
    for (auto field : FileOrder) {
        uint32_t v = 0;
        for (int b = 3; b >= 0; --b)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + b]);
        s.*field = v > INT32_MAX ? 0 : static_cast<int32_t>(v); // a negative count is none
        at += 4;
    }
    return s;
}

TStatistics LoadStatistics(const std::filesystem::path& folder) {
    MoveToCurrentName(folder, "stati6.dat", StatisticsFileName);
    const std::filesystem::path file = folder / StatisticsFileName;
    std::string bytes;
    if (ReadWholeFile(file, bytes, StatisticsFileSize) && bytes.size() == StatisticsFileSize)
        return StatisticsFromBytes(bytes);
    KeepDamagedFile(file); // the counters start again from 0 and are written over it later
    return {};
}

bool p003sta(const std::filesystem::path& folder, const TStatistics& s) {
    return WriteFileAtomically(folder / StatisticsFileName, StatisticsBytes(s));
}

namespace {

void Count(int32_t& counter) {
    AddUpTo(counter, 1, int32_t{INT32_MAX});
}

} // namespace

void AllTimeStatistics::CountGame(bool playerWon) {
    Count(playerWon ? counters_.PlayerGamesWon : counters_.ComputerGamesWon);
    Count(counters_.GamesPlayed);
}

void AllTimeStatistics::CountMatch(bool playerWon) {
    Count(playerWon ? counters_.PlayerMatchesWon : counters_.ComputerMatchesWon);
    Count(counters_.MatchesPlayed);
}

void AllTimeStatistics::Clear() {
    undoCopy_ = counters_;
    counters_ = TStatistics{};
}

void CountRoll(TDiceFigures& side, uint16_t n, uint8_t d1, uint8_t d2) {
    if (n == 0) return;
    side.GameDiceAverage = ((d1 + d2) / 2.0 + (n - 1) * side.GameDiceAverage) / n;
    if (d1 == d2) ++side.GameDoubles;
}

void NoteMaximumPips(TDiceFigures& side, uint16_t pips) {
    if (pips > side.MaximumPips) side.MaximumPips = pips;
}

void ResetGameFigures(TDiceFigures& side) {
    side.GameDiceAverage = 0;
    side.GameDoubles = 0;
    side.MaximumPips = 0;
}

void ClearMatchFigures(TDiceFigures& side) {
    side.MatchDiceAverage = 0;
    side.MatchDoubles = 0;
}

void AddGameToMatchFigures(TDiceFigures& side, uint8_t gameNumber) {
    if (gameNumber == 0) return;
    side.MatchDiceAverage =
        ((gameNumber - 1) * side.MatchDiceAverage + side.GameDiceAverage) / gameNumber;
    side.MatchDoubles = static_cast<uint16_t>(side.MatchDoubles + side.GameDoubles);
}

void SetMatchFiguresToGame(TDiceFigures& side) {
    side.MatchDiceAverage = side.GameDiceAverage;
    side.MatchDoubles = side.GameDoubles;
}

} // namespace dv
