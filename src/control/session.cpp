#include "control/session.h"

#include "control/game_result.h"
#include "control/match_rules.h"
#include "control/settings_file.h"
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

void LoadStoredData(Game& g) {
    // Who has the dice before the first game, and so who starts it with "First move: alternate".
    DrawFirstStarter(g.S.Match, g.S.Dice.General);
    const DataPaths& paths = g.Paths();
    for (const auto& folder : {paths.DataFolder, paths.Games(), paths.Saved()})
        RemoveTemporaryFiles(folder);
    g.NoteSaved(ReadSettings(paths.DataFolder, g.S.Settings, g.S.Match.MatchLength),
                SettingsFileName);
    g.LoadRecords();
    g.RestoreUnfinishedMatch();
}

void ShowInformationPanel(Game& g, int plate) {
    if (g.S.Flags.MessageOpen) return;
    const TMatchState& m = g.S.Match;
    if (plate == 324) {
        g.ShowMessagePanel(Panel::MatchInfo,
                           "Match:    " + Points(m.MatchLength) +
                               (g.S.Settings.RatedMatches ? ", rated" : ", not rated"),
                           "Pro Player:  " + std::to_string(m.PlayerScore),
                           "Computer:  " + std::to_string(m.ComputerScore));
    } else if (plate == 329) {
        // The Computer has played every match the players have played.
        g.ShowMessagePanel(Panel::ComputerInfo,
                           "Experience:     " +
                               std::to_string(g.S.Statistics.Counters.MatchesPlayed),
                           "Game rating:   " + FormatRating(ComputerRating),
                           "Game score:    " + std::to_string(m.ComputerScore));
    } else {
        g.ShowMessagePanel(Panel::PlayerInfo,
                           "Experience:     " + std::to_string(g.S.Profile.Experience),
                           "Game rating:   " + FormatRating(g.S.Profile.Rating),
                           "Game score:    " + std::to_string(m.PlayerScore));
    }
}

void ShowAboutPanel(Game& g) {
    if (g.S.Flags.MessageOpen) return;
    g.ShowMessagePanel(Panel::About, "by the Kestrune team", "Backgammon for one",
                       "Dorvanta " + std::string(kProgramVersion));
}

void PrepareExit(Game& g) {
    GameState& s = g.S;
    s.Flags.PendingAction = PendingExit;
    s.Flags.Busy = 1;
    if (!s.Match.GameInProgress) return;
    if (s.Match.MatchInProgress)
        g.StoreResumeData();
    else
        RestoreSavedRules(s.Settings);
}

void WriteAtExit(Game& g) {
    g.S.Flags.PendingAction = PendingNothing;
    g.NoteSaved(WriteSettings(g.Paths().DataFolder, g.S.Settings, g.S.Match.MatchLength),
                SettingsFileName);
    g.NoteSaved(p003sta(g.Paths().DataFolder, g.S.Statistics.Counters),
                std::string(StatisticsFileName));
}

} // namespace dv
