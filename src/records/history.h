// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match history: the 22 most recent matches of all players, newest first, in the grid file
// "history.txt", with "Clear history" keeping the old grid in "history2.txt" for Undo.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/grid.h"
#include "records/grid_file.h"
#include "records/time_text.h"

namespace dv {

constexpr int HistoryColumnCount = 9;
constexpr int HistoryRowCount = 23; // row 0 the headings, rows 1..22 the matches
inline constexpr std::string_view HistoryFileName = "history.txt";
inline constexpr std::string_view HistoryUndoFileName = "history2.txt";

// One finished match as hsave records it.
struct THistoryEntry {
    std::string Name;
    uint32_t PlayerScore = 0;
    uint32_t ComputerScore = 0;
    uint32_t MatchLength = 0;
    TDateTime End;          // now
    int64_t DurationMs = 0; // since the match started
    double Rating = 0;      // after this match's update
    uint32_t Experience = 0;
};

// The cells of a match's row as the history shows it (cell 0, the row number, unused).
using THistoryRow = std::array<std::string, HistoryColumnCount>;
THistoryRow HistoryRowOf(const THistoryEntry& match);

// An empty history: headings, row numbers, empty match rows.
TGrid EmptyHistory();

// The start-up load: "history6.txt" moved to "history.txt", then the file read. Its rows are
// kept even when the check values fail; a file of another shape is fitted to 9 x 23.
void LoadHistory(const std::filesystem::path& folder, TGrid& history);

// TForm4.hsave: shifts the matches one row down (the oldest drops out), puts the match in row 1
// and writes "history.txt".
bool hsave(TGrid& history, const THistoryEntry& match, const std::filesystem::path& folder,
           const GridRandom& random);
bool hsave(TGrid& history, const THistoryRow& row, const std::filesystem::path& folder,
           const GridRandom& random);
// Row 1 (the newest match) is that row.
bool HistoryStartsWith(const TGrid& history, const THistoryRow& row);

// "Clear history": the grid to "history2.txt", then emptied and written to "history.txt".
bool ClearHistory(TGrid& history, const std::filesystem::path& folder, const GridRandom& random);
// "Undo": "history2.txt" back into the grid, which is written to "history.txt".
bool UndoClearHistory(TGrid& history, const std::filesystem::path& folder,
                      const GridRandom& random);

// The history the game keeps, owned here with the commands that change it: the grid read at
// start-up, a finished match's row put on top, "Clear history" and its Undo, each written to
// the data folder.
class MatchHistory {
  public:
    explicit MatchHistory(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const TGrid& Grid() const { return grid_; }
    void Load() { LoadHistory(folder_, grid_); }
    bool Add(const THistoryEntry& match, const GridRandom& random) {
        return hsave(grid_, match, folder_, random);
    }
    bool Add(const THistoryRow& row, const GridRandom& random) {
        return hsave(grid_, row, folder_, random);
    }
    bool StartsWith(const THistoryRow& row) const { return HistoryStartsWith(grid_, row); }
    bool Clear(const GridRandom& random) { return ClearHistory(grid_, folder_, random); }
    bool UndoClear(const GridRandom& random) { return UndoClearHistory(grid_, folder_, random); }
    // The keys of the match rows in the history and in the copy "Clear history" keeps for Undo.
    std::vector<std::string> KeysWithUndo() const;

  private:
    std::filesystem::path folder_;
    TGrid grid_{HistoryColumnCount, HistoryRowCount};
};

// The name a match's row keeps its replay under (records/game_records.h): 16 hex digits made
// from the row's cells; "" for a row without a player's name (an empty row).
std::string HistoryRowKey(const TGrid& history, int row);
std::string HistoryRowKey(const THistoryRow& row);

// The keys of the history's match rows, newest first, the empty rows left out.
std::vector<std::string> HistoryRowKeys(const TGrid& history);

// True when a score cell ("3 - 1") shows the Player ahead: the row of a won match. A cell that
// is not two whole numbers around " - " is not a won match.
bool HistoryRowWon(std::string_view score);

} // namespace dv
