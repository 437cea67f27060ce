// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of up to 20 players in the players file "users.txt": one grid row per player, the
// current player chosen by the selected row, and the one-level undo of "Reset data".
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "model/match_state.h"
#include "records/grid.h"
#include "records/grid_file.h"
#include "records/player_profile.h"

namespace dv {

// Columns of the players grid; row 0 holds the headings, rows 1..20 the players.
enum PlayerColumn : int {
    ColNumber,
    ColName,
    ColRating,
    ColExperience,
    ColStars,
    ColWinRun,
    ColBestWinRun,
    ColPlayerScore,
    ColComputerScore,
    ColResumeData,
    PlayerColumnCount
};
constexpr int MaxPlayers = 20;
constexpr int PlayerRowCount = MaxPlayers + 1;
constexpr size_t MaxNameLength = 20;
inline constexpr std::string_view DefaultRatingText = "1500.00";
inline constexpr std::string_view DefaultPlayerName = "Player";
inline constexpr std::string_view PlayersFileName = "users.txt";

struct TPlayers {
    TGrid Grid{PlayerColumnCount, PlayerRowCount};
    // "Reset data" keeps columns 1..8 of the row it cleared until "Undo" or the next reset.
    bool UndoAvailable = false;
    int UndoRow = 0;
    std::array<std::string, ColResumeData> UndoCells; // by column 1..8; 0 unused
};

// Headings, row numbers and every row unused.
void FillPlayerDefaults(TGrid& grid);
// A row at its defaults: no name, "1500.00", "0", "-", runs and scores "0", no resume data (a
// reset row, an emptied duplicate).
void SetPlayerRowDefaults(TGrid& grid, int row);
// A row no player uses, as a fresh list holds it: the defaults with the resume data "0".
void SetUnusedRowDefaults(TGrid& grid, int row);

// The characters a name may hold: 0-9, A-Z, a-z, space, ",", "-", ".", "_".
bool IsNameCharacter(char ch);
// Cuts, filters and trims the names, names row 1, renames or empties duplicates.
void TidyNames(TGrid& grid);

// Loads a row (1..20) into the profile and its saved score into the match, and selects it.
void LoadPlayer(TGrid& grid, int row, TPlayerProfile& profile, TMatchState& match);
// With no name in the profile: loads the first named row, or makes the default player in row 1.
void EnsurePlayer(TGrid& grid, TPlayerProfile& profile, TMatchState& match);
// TForm5.su: writes the profile (not the name) and the match score into the selected row.
void su(TGrid& grid, const TPlayerProfile& profile, const TMatchState& match);
// Stores the players file: su, then SSG on "users.txt".
bool StorePlayers(TGrid& grid, const TPlayerProfile& profile, const TMatchState& match,
                  const std::filesystem::path& folder, const GridRandom& random);

// The start-up load: "users6.txt" moved to "users.txt", the file read (the defaults when it is
// missing, damaged or tampered with), names tidied, the selected player loaded and stored.
// False when that store failed.
bool LoadPlayers(const std::filesystem::path& folder, TPlayers& players, TPlayerProfile& profile,
                 TMatchState& match, const GridRandom& random);

// The players screen's close button: the selected row becomes the current player, then stored.
bool ChooseSelectedPlayer(TPlayers& players, TPlayerProfile& profile, TMatchState& match,
                          const std::filesystem::path& folder, const GridRandom& random);

// "Reset data" on the selected row: its values back to the defaults, the name kept; Undo
// puts columns 1..8 back (the resume data stays empty).
void ResetPlayerData(TPlayers& players);
void UndoResetPlayerData(TPlayers& players);
// The players list the game keeps, owned here with the commands that change it: read and
// stored with the current player, the names typed and tidied, a row selected and chosen, and
// "Reset data" with its Undo.
class PlayersList {
  public:
    explicit PlayersList(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const TGrid& Grid() const { return players_.Grid; }
    int SelectedRow() const { return players_.Grid.Row; }
    bool Load(TPlayerProfile& profile, TMatchState& match, const GridRandom& random) {
        return LoadPlayers(folder_, players_, profile, match, random);
    }
    bool Store(const TPlayerProfile& profile, const TMatchState& match, const GridRandom& random) {
        return StorePlayers(players_.Grid, profile, match, folder_, random);
    }
    bool ChooseSelected(TPlayerProfile& profile, TMatchState& match, const GridRandom& random) {
        return ChooseSelectedPlayer(players_, profile, match, folder_, random);
    }
    void TidyNames() { dv::TidyNames(players_.Grid); }
    // A row out of 1..20 is ignored.
    void SelectRow(int row);
    void SetName(int row, const std::string& name);
    void ResetData() { ResetPlayerData(players_); }
    void UndoResetData() { UndoResetPlayerData(players_); }

  private:
    // The door for headless drivers and tests that set up rows no command makes
    // (control/state_for_setup.h).
    friend TPlayers& PlayersForSetup(PlayersList& list);

    std::filesystem::path folder_;
    TPlayers players_;
};

// The confirmation question for the row: "Delete the player data?" or "Delete the current data?".
std::string ResetDataQuestion(const TGrid& grid, int row);

} // namespace dv
