// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window does around the games themselves: reading the stored data at start-up,
// the information and about panels, and the orderly exit.
#include "control/game.h"

#include "ai/computer_level.h"
#include "control/computer_levels.h"
#include "control/game_result.h"
#include "control/match_rules.h"
#include "control/settings_file.h"
#include "control/state_for_setup.h" // the driver's change of the options just read
#include "program_version.h"
#include "records/file_store.h"
#include "records/rating.h"
#include "records/statistics.h"

namespace dv {

namespace {
std::string Points(uint32_t n) {
    return std::to_string(n) + (n == 1 ? " point" : " points");
}
} // namespace

void Game::LoadStoredData(const std::function<void(TSettings&)>& adjustSettings) {
    // Who has the dice before the first game, and so who starts it with "First move: alternate".
    DrawFirstStarter(S.Match, S.Dice.General);
    const DataPaths& paths = Paths();
    for (const auto& folder : {paths.DataFolder, paths.Games(), paths.Saved()})
        RemoveTemporaryFiles(folder);
    NoteSaved(settings_.Read(paths.DataFolder, S.Match.MatchLength), SettingsFileName);
    if (adjustSettings) adjustSettings(SettingsForSetup(settings_));
    LoadRecords();
    RestoreUnfinishedMatch();
}

void Game::ShowInformationPanel(int plate) {
    const InputGate::Input input(gate_, [this, plate] { ShowInformationPanel(plate); });
    if (input.Deferred()) return;
    if (S.Flags.MessageOpen) return;
    const TMatchState& m = S.Match;
    if (plate == 324) {
        ShowPanel(Panel::MatchInfo,
                  "Computer (" +
                      std::string(ComputerLevelName(
                          static_cast<ComputerLevel>(settings_.Values().ComputerLevel))) +
                      "):  " + std::to_string(m.ComputerScore),
                  "Pro Player:  " + std::to_string(m.PlayerScore),
                  "Match:    " + Points(m.MatchLength) +
                      (settings_.Values().RatedMatches ? ", rated" : ", not rated"));
    } else if (plate == 329) {
        // The Computer has played every match the players have played.
        ShowPanel(Panel::ComputerInfo, "Game score:    " + std::to_string(m.ComputerScore),
                  "Game rating:   " + FormatRating(ComputerRatingAt(LevelOf(settings_.Values()))),
                  "Experience:     " + std::to_string(statistics_.Counters().MatchesPlayed));
    } else {
        ShowPanel(Panel::PlayerInfo, "Game score:    " + std::to_string(m.PlayerScore),
                  "Game rating:   " + FormatRating(S.Profile.Rating),
                  "Experience:     " + std::to_string(S.Profile.Experience));
    }
}

void Game::ShowAboutPanel() {
    const InputGate::Input input(gate_, [this] { ShowAboutPanel(); });
    if (input.Deferred()) return;
    if (S.Flags.MessageOpen) return;
    ShowPanel(Panel::About, "Dorvanta " + std::string(kProgramVersion), "Backgammon for one",
              "by the Kestrune team");
}

void Game::PrepareExit() {
    S.Flags.PendingAction = PendingExit;
    S.Flags.Busy = true;
    if (!S.Match.GameInProgress) return;
    if (S.Match.MatchInProgress)
        StoreResumeData();
    else
        settings_.RestoreSavedRules();
}

void Game::WriteAtExit() {
    S.Flags.PendingAction = PendingNothing;
    NoteSaved(settings_.Write(Paths().DataFolder, S.Match.MatchLength), SettingsFileName);
    StoreStatistics();
}

} // namespace dv
