// SPDX-License-Identifier: GPL-3.0-or-later
// FinishGame: the one step that closes a game. It scores the game, writes the result into the
// records and the log, updates the match score and, at the end of a match, the rating, the
// stars, the history and the statistics, and shows the result panel.
#include <algorithm>
#include <string>
#include <vector>

#include "control/computer_levels.h"
#include "control/drawing_guard.h"
#include "control/game.h"
#include "control/game_result.h"
#include "records/counters.h"
#include "records/file_store.h"
#include "records/game_end_journal.h"
#include "records/rating.h"
#include "records/resume_text.h"

namespace dv {

namespace {

// Reads the scores at the moment of the call, so FinishGame has to build the line before it clears
// them.
std::string ScoreLine(const TMatchState& m, const char* gap) {
    return "Player:  " + std::to_string(m.PlayerScore) + ",   Computer:" + gap +
           std::to_string(m.ComputerScore);
}

} // namespace

// The first mark that fits decides, so a conceded match is worded as such even if a resignation is
// marked too. The winner matters only for a declined double and for a game played to its end.
std::string Game::ResultMessage(bool computerWins) const {
    const TMatchState& m = S.Match;
    if (m.ConcedeMatch) return "Player conceded the match";
    if (m.CubeRefused)
        return computerWins ? "Player declined the double" : "Computer declined the double";
    if (m.ComputerResigned) return "Computer resigned the game";
    if (m.PlayerResigned) return "Player resigned the game";
    return computerWins ? "Computer wins the game" : "Player wins the game";
}

void Game::WriteResultRecords(bool computerWins) {
    const TMatchState& m = S.Match;
    const std::string points = std::to_string(m.GamePoints);
    StreamLine((computerWins ? "Computer wins " : "Player wins ") + points);
    TRecordState& r = S.Record;
    if (computerWins && !r.ComputerColumn.empty() && r.PlayerColumn.empty()) FlushRecordLine();
    const std::string wins = "  Wins " + points + (m.GamePoints == 1 ? " point" : " points");
    (computerWins ? r.ComputerColumn : r.PlayerColumn) = wins;
    FlushRecordLine();
}

void Game::FinishGame() {
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    TMainBoard& b = S.Board;
    TPlayerProfile& profile = S.Profile;
    StopEndGame();
    if (f.ExitAsked) { // the exit asked for during "End game" follows the result panel
        f.ExitAsked = false;
        f.PendingAction = PendingExit;
    }
    const bool computerWins = ComputerWonGame(b);
    const std::string message = ResultMessage(computerWins);
    // A match conceded between two games ends no game: nothing of a game is scored, counted or
    // written, only the match's own end.
    const bool gamePlayed = m.GameInProgress;
    const bool intoRecords = m.MatchInProgress && gamePlayed;
    m.GameInProgress = 0;
    RefreshComputerPhase(b);
    RefreshPlayerPhase(b);
    RefreshScoreBar();

    char resultChar = '0';
    if (gamePlayed) {
        resultChar = static_cast<char>('0' + ScoreGame(b, m, settings_.Values()));
    } else {
        m.GamePoints = 0;
        m.PlayerResigned = 0;
    }
    if (intoRecords) WriteResultRecords(computerWins);

    const uint32_t playerAfter = m.PlayerScore + (computerWins ? 0 : m.GamePoints);
    const uint32_t computerAfter = m.ComputerScore + (computerWins ? m.GamePoints : 0);
    std::vector<std::string> logLines;
    if (gamePlayed)
        logLines.push_back("Game finished at: " + NowText() + "   " + std::to_string(playerAfter) +
                           " - " + std::to_string(computerAfter));

    if (!m.MatchInProgress) { // never resumed: the log line may come before the save
        for (const std::string& line : logLines)
            WriteLog(line);
        ClearResumeData();
        ShowPanel(Panel::GameOver, "", message, "", resultChar);
        SetMatchDiceFiguresToGame();
        settings_.RestoreSavedRules();
        AnnounceWinner(!computerWins);
        return;
    }

    if (m.ConcedeMatch) resultChar = '0';
    const bool matchOver = AddGameToMatch(m, computerWins);
    TGameEndJournal journal;
    journal.PlayerName = profile.Name;
    journal.ResumeBefore = profile.ResumeData;
    // Between two games the resume data keeps the match numbers, so that a restart goes on.
    profile.ResumeData = matchOver ? "" : BetweenGamesText(m.GameNumber, m.CrawfordGame);
    journal.ResumeAfter = profile.ResumeData;
    const uint32_t n = m.MatchLength;
    const bool playerWonMatch = m.PlayerScore >= n;
    const bool rated = settings_.Values().RatedMatches;
    std::string changeText;
    if (matchOver) {
        if (rated) {
            AddUpTo(profile.Experience, n, MaxExperience);
            const double change =
                RatingChange(profile.Rating, profile.Experience, n, playerWonMatch,
                             ComputerRatingAt(LevelOf(settings_.Values())));
            profile.Rating = std::clamp(profile.Rating + change, -MaxRating, MaxRating);
            changeText = RatingChangeText(change);
        }
        journal.AddsHistoryRow = true;
        journal.HistoryRow = HistoryRowOf(FinishedMatchEntry());
        logLines.push_back(">>>>>>>> Match ended at: " + NowText() + "   " +
                           std::to_string(m.PlayerScore) + " - " + std::to_string(m.ComputerScore));
        logLines.push_back("");
        RevealDiceSeed();
        statistics_.CountMatch(playerWonMatch);
    }
    if (gamePlayed) {
        statistics_.CountGame(!computerWins);
    }
    RefreshScoreBar();

    if (rated) {
        if (playerWonMatch) {
            if (resultChar == '2' || resultChar == '3')
                AddUpTo(profile.WinRun, 1, uint8_t{UINT8_MAX});
            else if (resultChar == '1')
                profile.WinRun = 0;
        }
        profile.BestWinRun = std::max(profile.BestWinRun, profile.WinRun);
        if (matchOver) {
            const uint8_t stars = AwardStar(profile.Rating, profile.Stars, profile.BestWinRun);
            S.NewStar = stars != profile.Stars ? stars : 0;
            profile.Stars = stars;
            ShowPanel(Panel::MatchOver, message, ScoreLine(m, "  "),
                      "Rating:  " + FormatRating(profile.Rating) + "  (" + changeText + ")",
                      resultChar);
            S.NewStar = 0;
            m.PlayerScore = 0;
            m.ComputerScore = 0;
        } else {
            ShowPanel(Panel::GameOver, message, ScoreLine(m, "  "), "", resultChar);
        }
    } else {
        ShowPanel(matchOver ? Panel::MatchOver : Panel::GameOver, message, ScoreLine(m, " "), "",
                  resultChar);
    }
    if (gamePlayed && m.GameNumber != 0) AddGameToMatchDiceFigures();
    // The players file's one save ends the game for good: a game cut short before it is
    // resumed. What follows it (history, statistics, log) waits in the journal until it is
    // written, so that a start after a crash in between writes it, and nothing twice.
    journal.Counters = statistics_.Counters();
    if (settings_.Values().LogFile) {
        journal.LogSize = records_.LogSize();
        journal.LogLines = logLines;
    }
    WriteFileAtomically(ports_.Paths.File(GameEndJournalFileName), GameEndJournalText(journal));
    StorePlayers();
    WriteWhatTheGameEndLeft(journal);
    Delay(Pause::AfterGameEndSaved);
    AnnounceWinner(!computerWins);
}

void Game::AnnounceWinner(bool playerWins) {
    const bool light = playerWins != static_cast<bool>(settings_.Values().CheckerInversion);
    const SoundClip clip = light ? SoundClip::VoiceWhiteWins : SoundClip::VoiceBlackWins;
    if (!Sounds::On(clip, settings_.Values())) return;
    Delay(Pause::BeforeWinnerAnnounced);
    Play(clip);
}

} // namespace dv
