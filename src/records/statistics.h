// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The all-time counters of games and matches in "stati.dat" (six 32-bit little-endian
// integers, 24 bytes), the dice figures of the running game and match, and "Clear statistics"
// with its one level of undo.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace dv {

struct TStatistics {
    int32_t PlayerGamesWon = 0;
    int32_t ComputerGamesWon = 0;
    int32_t PlayerMatchesWon = 0;
    int32_t ComputerMatchesWon = 0;
    int32_t GamesPlayed = 0;
    int32_t MatchesPlayed = 0;
    bool operator==(const TStatistics&) const = default;
};

constexpr size_t StatisticsFileSize = 24;
inline constexpr std::string_view StatisticsFileName = "stati.dat";

// The file's 24 bytes, and back; any other size gives all counters 0.
std::string StatisticsBytes(const TStatistics& s);
TStatistics StatisticsFromBytes(std::string_view bytes);

// LoadStatistics: "stati6.dat" moved to "stati.dat", then the counters from a 24-byte file.
TStatistics LoadStatistics(const std::filesystem::path& folder);
// TForm1.p003sta: writes "stati.dat", replacing it.
bool p003sta(const std::filesystem::path& folder, const TStatistics& s);

// The all-time counters the game keeps, owned here with the commands that change them: read at
// start-up, counted at a game's and a match's end (a counter at its largest stays there),
// stored, and "Clear statistics", which keeps them for "Undo".
class AllTimeStatistics {
  public:
    explicit AllTimeStatistics(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const TStatistics& Counters() const { return counters_; }
    void Load() { counters_ = LoadStatistics(folder_); }
    bool Store() const { return p003sta(folder_, counters_); }
    // The counters as a game end's journal kept them.
    void Set(const TStatistics& counters) { counters_ = counters; }
    void CountGame(bool playerWon);
    void CountMatch(bool playerWon);
    void Clear();
    void UndoClear() { counters_ = undoCopy_; }

  private:
    std::filesystem::path folder_;
    TStatistics counters_;
    TStatistics undoCopy_;
};

// The dice figures of one side: of the running game (reset at every game start) and of the
// running match (cleared when a match starts).
struct TDiceFigures {
    double GameDiceAverage = 0;
    uint16_t GameDoubles = 0;
    uint16_t MaximumPips = 0;
    double MatchDiceAverage = 0;
    uint16_t MatchDoubles = 0;
};

// A side's roll (d1, d2), n = the side's roll count after its increment.
void CountRoll(TDiceFigures& side, uint16_t n, uint8_t d1, uint8_t d2);
// The pip count just computed: the maximum keeps the larger.
void NoteMaximumPips(TDiceFigures& side, uint16_t pips);
void ResetGameFigures(TDiceFigures& side);
void ClearMatchFigures(TDiceFigures& side);
// The end of a counted game n of the match: the game's figures join the match's.
void AddGameToMatchFigures(TDiceFigures& side, uint8_t gameNumber);
// The end of a game outside a match: the match figures become the game's.
void SetMatchFiguresToGame(TDiceFigures& side);

} // namespace dv
