// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often each of the 21 kinds of roll came: of the running match and of all time, the latter
// kept in "dice.dat" of the data folder (a text line of 21 counts; a damaged file counts as
// none).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace dv {

constexpr int RollKinds = 21;
inline constexpr std::string_view DiceTallyFileName = "dice.dat";

// Kinds in the order 1-1, 2-1, 2-2, 3-1 .. 6-6: the higher die, then the lower.
int RollKind(int d1, int d2);
// The dice of a kind, higher first.
void KindDice(int kind, int& high, int& low);
// 1 in 36 for a double, 2 in 36 for the others.
double KindChance(int kind);

struct TDiceTally {
    std::array<uint32_t, RollKinds> Count{};
    bool operator==(const TDiceTally&) const = default;
};

void TallyRoll(TDiceTally& t, int d1, int d2); // dice outside 1..6 are not counted
uint64_t TotalRolls(const TDiceTally& t);

std::string DiceTallyText(const TDiceTally& t);
TDiceTally DiceTallyFromText(std::string_view text);
TDiceTally LoadDiceTally(const std::filesystem::path& folder);
bool SaveDiceTally(const std::filesystem::path& folder, const TDiceTally& t);

// The tallies of the running match and of all time, with the commands that change them; the
// game counts every roll into both, and the dice panel receives them for "Clear dice".
class DiceTallies {
  public:
    const TDiceTally& Match() const { return match_; } // cleared when a match starts
    // Read at start-up, written at the end of every game and at exit.
    const TDiceTally& AllTime() const { return allTime_; }

    void CountRoll(int d1, int d2); // into both tallies
    void StartMatch() { match_ = {}; }
    void Load(const std::filesystem::path& folder) { allTime_ = LoadDiceTally(folder); }
    bool Store(const std::filesystem::path& folder) const {
        return SaveDiceTally(folder, allTime_);
    }

    // "Clear dice" keeps both tallies for "Undo", which puts them back.
    void Clear();
    void UndoClear();

  private:
    TDiceTally match_;
    TDiceTally allTime_;
    TDiceTally undoMatch_; // what "Clear dice" cleared
    TDiceTally undoAllTime_;
};

} // namespace dv
