// SPDX-License-Identifier: GPL-3.0-or-later
// What the game reads and writes of the stored records: the statistics, the dice tallies, the
// players list with the running match's length, the history's row of a finished match, and the
// one notice of a failed save.
#include "control/game.h"
#include "control/game_result.h"
#include "records/file_store.h"
#include "records/history.h"
#include "records/match_lengths.h"
#include "records/players.h"
#include "records/statistics.h"

namespace dv {

void Game::LoadRecords() {
    const std::filesystem::path& folder = ports_.Paths.DataFolder;
    statistics_.Load();
    tallies_.Load(folder);
    NoteSaved(players_.Load(S.Profile, S.Match, gridRandom_), std::string(PlayersFileName));
    history_.Load();
    std::string lengths;
    if (!ReadWholeFile(folder / MatchLengthsFileName, lengths, 1 << 16) ||
        !ReadMatchLengths(lengths, matchLengths_))
        matchLengths_.clear();
    FinishInterruptedGameEnd();
}

void Game::ClearResumeData() {
    S.Profile.ResumeData.clear();
    StorePlayers();
}

bool Game::StorePlayers() {
    // The score of a match that is over stays on the score bar until its panel is answered,
    // but is never kept: the next start begins a new match.
    TMatchState kept = S.Match;
    if (MatchIsOver(kept)) {
        kept.PlayerScore = 0;
        kept.ComputerScore = 0;
    }
    // The match's length goes beside its resume data first, for the start that resumes it.
    const std::string& resume = S.Profile.ResumeData;
    if (!resume.empty() && kept.MatchLength >= 1 && kept.MatchLength <= LongestKeptMatch &&
        KeepMatchLength(matchLengths_, S.Profile.Name, resume, kept.MatchLength))
        WriteFileAtomically(ports_.Paths.File(MatchLengthsFileName),
                            MatchLengthsText(matchLengths_));
    const bool stored = players_.Store(S.Profile, kept, gridRandom_);
    NoteSaved(stored, std::string(PlayersFileName));
    return stored;
}

void Game::StoreStatistics() {
    NoteSaved(statistics_.Store(), std::string(StatisticsFileName));
    NoteSaved(tallies_.Store(ports_.Paths.DataFolder), std::string(DiceTallyFileName));
}

void Game::NoteSaved(bool saved, const std::string& fileName, const std::filesystem::path& folder) {
    const std::filesystem::path& in = folder.empty() ? ports_.Paths.DataFolder : folder;
    const std::string key = (in / fileName).string();
    if (saved) {
        unsaved_.erase(key);
        return;
    }
    if (!unsaved_.insert(key).second) return;
    ports_.Dialogs.ReportFailure("Dorvanta could not save \"" + fileName + "\" in " + in.string() +
                                 ". " + FileFailureText(LastFileFailure()) +
                                 " The game goes on, and the file keeps what was saved before.");
}

THistoryEntry Game::FinishedMatchEntry() {
    const TDateTime now = ports_.Time.Now();
    THistoryEntry entry;
    entry.Name = S.Profile.Name;
    entry.PlayerScore = S.Match.PlayerScore;
    entry.ComputerScore = S.Match.ComputerScore;
    entry.MatchLength = S.Match.MatchLength;
    entry.End = now;
    entry.DurationMs = now.ToMilliseconds() - S.MatchStartTime.ToMilliseconds();
    entry.Rating = S.Profile.Rating;
    entry.Experience = S.Profile.Experience;
    return entry;
}

} // namespace dv
