// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/players.h"

#include <algorithm>

#include "records/file_store.h"
#include "records/old_file_name.h"
#include "text/text_number.h"

namespace dv {

namespace {

const char* const Headings[PlayerColumnCount] = {
    "", "Player Name", "Rating", "Experience", "Stars", "", "", "", "", ""};

bool ValidRow(const TGrid& grid, int row) {
    return row >= 1 && row < grid.RowCount;
}

int64_t CellNumber(const TGrid& grid, int col, int row, int64_t max) {
    int64_t v = 0;
    return ParseWholeNumberIn(grid.Cell(col, row), 0, max, v) ? v : 0;
}

void CutAndFilter(std::string& name) {
    if (name.size() > MaxNameLength) name.resize(MaxNameLength);
    std::string kept;
    for (char ch : name)
        if (IsNameCharacter(ch)) kept += ch;
    const size_t first = kept.find_first_not_of(' ');
    const size_t last = kept.find_last_not_of(' ');
    name = first == std::string::npos ? std::string() : kept.substr(first, last - first + 1);
}

bool HasDefaultRating(const TGrid& grid, int row) {
    return grid.Cell(ColRating, row) == DefaultRatingText;
}

void MakeDefaultPlayer(TGrid& grid, TPlayerProfile& profile, TMatchState& match) {
    profile = TPlayerProfile{};
    profile.Name = DefaultPlayerName;
    match.PlayerScore = 0;
    match.ComputerScore = 0;
    SetPlayerRowDefaults(grid, 1);
    grid.Cell(ColName, 1) = profile.Name;
    grid.Row = 1;
}

} // namespace

void SetPlayerRowDefaults(TGrid& grid, int row) {
    static const char* const Defaults[PlayerColumnCount] = {"",  "",  "1500.00", "0", "-",
                                                            "0", "0", "0",       "0", ""};
    for (int c = 1; c < PlayerColumnCount; ++c)
        grid.Cell(c, row) = Defaults[c];
    grid.Cell(ColNumber, row) = std::to_string(row);
}

void SetUnusedRowDefaults(TGrid& grid, int row) {
    SetPlayerRowDefaults(grid, row);
    grid.Cell(ColResumeData, row) = "0";
}

void FillPlayerDefaults(TGrid& grid) {
    grid = TGrid(PlayerColumnCount, PlayerRowCount);
    for (int c = 0; c < PlayerColumnCount; ++c)
        grid.Cell(c, 0) = Headings[c];
    for (int r = 1; r < PlayerRowCount; ++r)
        SetUnusedRowDefaults(grid, r);
}

bool IsNameCharacter(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
           ch == ' ' || ch == ',' || ch == '-' || ch == '.' || ch == '_';
}

void TidyNames(TGrid& grid) {
    const int last = std::min(grid.RowCount - 1, MaxPlayers);
    if (last < 1 || grid.ColCount < PlayerColumnCount) return;
    for (int r = 1; r <= last; ++r)
        CutAndFilter(grid.Cell(ColName, r));
    if (grid.Cell(ColName, 1).empty()) {
        if (HasDefaultRating(grid, 1)) SetPlayerRowDefaults(grid, 1);
        grid.Cell(ColName, 1) = DefaultPlayerName;
    }
    for (int i = 1; i < last; ++i) {
        for (int j = i + 1; j <= last; ++j) {
            const std::string& name = grid.Cell(ColName, i);
            if (name.empty() || grid.Cell(ColName, j) != name) continue;
            if (HasDefaultRating(grid, j))
                SetPlayerRowDefaults(grid, j);
            else
                grid.Cell(ColName, j) = "Player___" + std::to_string(j);
        }
    }
    for (int r = 1; r <= last; ++r)
        if (grid.Cell(ColName, r).empty() && HasDefaultRating(grid, r))
            SetUnusedRowDefaults(grid, r);
}

void LoadPlayer(TGrid& grid, int row, TPlayerProfile& profile, TMatchState& match) {
    if (!ValidRow(grid, row)) return;
    profile.Name = grid.Cell(ColName, row);
    if (!ParseDecimal(grid.Cell(ColRating, row), profile.Rating) ||
        !(profile.Rating >= -MaxRating && profile.Rating <= MaxRating))
        profile.Rating = InitialRating;
    profile.Experience = static_cast<uint32_t>(CellNumber(grid, ColExperience, row, MaxExperience));
    profile.Stars = StarsFromText(grid.Cell(ColStars, row));
    profile.WinRun = static_cast<uint8_t>(CellNumber(grid, ColWinRun, row, UINT8_MAX));
    profile.BestWinRun = static_cast<uint8_t>(CellNumber(grid, ColBestWinRun, row, UINT8_MAX));
    match.PlayerScore = static_cast<uint32_t>(CellNumber(grid, ColPlayerScore, row, MaxMatchScore));
    match.ComputerScore =
        static_cast<uint32_t>(CellNumber(grid, ColComputerScore, row, MaxMatchScore));
    profile.ResumeData = grid.Cell(ColResumeData, row);
    grid.Row = row;
}

void EnsurePlayer(TGrid& grid, TPlayerProfile& profile, TMatchState& match) {
    if (!profile.Name.empty()) return;
    for (int r = 1; r < grid.RowCount; ++r) {
        if (!grid.Cell(ColName, r).empty()) {
            LoadPlayer(grid, r, profile, match);
            return;
        }
    }
    MakeDefaultPlayer(grid, profile, match);
}

void su(TGrid& grid, const TPlayerProfile& profile, const TMatchState& match) {
    const int row = grid.Row;
    if (!ValidRow(grid, row)) return;
    grid.Cell(ColRating, row) = FormatFixed(profile.Rating, 2);
    grid.Cell(ColExperience, row) = std::to_string(profile.Experience);
    grid.Cell(ColStars, row) = StarName(profile.Stars);
    grid.Cell(ColWinRun, row) = std::to_string(profile.WinRun);
    grid.Cell(ColBestWinRun, row) = std::to_string(profile.BestWinRun);
    grid.Cell(ColPlayerScore, row) = std::to_string(match.PlayerScore);
    grid.Cell(ColComputerScore, row) = std::to_string(match.ComputerScore);
    grid.Cell(ColResumeData, row) = profile.ResumeData;
}

bool StorePlayers(TGrid& grid, const TPlayerProfile& profile, const TMatchState& match,
                  const std::filesystem::path& folder, const GridRandom& random) {
    su(grid, profile, match);
    return SSG(grid, folder / PlayersFileName, random);
}

bool LoadPlayers(const std::filesystem::path& folder, TPlayers& players, TPlayerProfile& profile,
                 TMatchState& match, const GridRandom& random) {
    TGrid& grid = players.Grid;
    FillPlayerDefaults(grid);
    MoveToCurrentName(folder, "users6.txt", PlayersFileName);
    // A file of another shape is no players list, however sound its check values.
    const bool read = LSG(grid, folder / PlayersFileName) && grid.ColCount == PlayerColumnCount &&
                      grid.RowCount == PlayerRowCount;
    profile = TPlayerProfile{};
    if (!read) {
        KeepDamagedFile(folder / PlayersFileName); // the defaults are stored over it below
        FillPlayerDefaults(grid);
        MakeDefaultPlayer(grid, profile, match);
    }
    TidyNames(grid);
    LoadPlayer(grid, grid.Row, profile, match);
    EnsurePlayer(grid, profile, match);
    return StorePlayers(grid, profile, match, folder, random);
}

bool ChooseSelectedPlayer(TPlayers& players, TPlayerProfile& profile, TMatchState& match,
                          const std::filesystem::path& folder, const GridRandom& random) {
    TGrid& grid = players.Grid;
    TidyNames(grid);
    LoadPlayer(grid, grid.Row, profile, match);
    EnsurePlayer(grid, profile, match);
    players.UndoAvailable = false;
    return StorePlayers(grid, profile, match, folder, random);
}

void ResetPlayerData(TPlayers& players) {
    TGrid& grid = players.Grid;
    const int row = grid.Row;
    if (!ValidRow(grid, row)) return;
    players.UndoRow = row;
    for (int c = ColName; c <= ColComputerScore; ++c)
        players.UndoCells[c] = grid.Cell(c, row);
    players.UndoAvailable = true;
    const std::string name = grid.Cell(ColName, row);
    SetPlayerRowDefaults(grid, row);
    grid.Cell(ColName, row) = name;
}

void UndoResetPlayerData(TPlayers& players) {
    if (!players.UndoAvailable || !ValidRow(players.Grid, players.UndoRow)) return;
    for (int c = ColName; c <= ColComputerScore; ++c)
        players.Grid.Cell(c, players.UndoRow) = players.UndoCells[c];
    players.UndoAvailable = false;
}

std::string ResetDataQuestion(const TGrid& grid, int row) {
    const bool named = ValidRow(grid, row) && !grid.Cell(ColName, row).empty();
    return std::string("Delete the ") + (named ? "player" : "current") + " data?";
}

void PlayersList::SelectRow(int row) {
    if (row >= 1 && row <= MaxPlayers) players_.Grid.Row = row;
}

void PlayersList::SetName(int row, const std::string& name) {
    if (row >= 1 && row <= MaxPlayers) players_.Grid.Cell(ColName, row) = name;
}

} // namespace dv
