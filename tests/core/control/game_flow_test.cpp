// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/settings_file.h"
#include "game_fixture.h"
#include "records/grid_file.h"
#include "records/players.h"
#include "records/resume_text.h"

namespace dv::test {

using GameFlow = GameFixture;

TEST_F(GameFlow, PlayDuringAGameAsksToResignThenStartsTheNextGame) {
    S().Match.MatchLength = 5;
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_EQ(S().Match.GameNumber, 1);
    G().PlayClick();
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().Flags.MessageCode, dv::PanelCode::ResignBeforeNewGame);
    EXPECT_EQ(S().OpenPanel.Line2, "Do you want to resign?");
    G().PanelYesClick(); // the game is lost
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    EXPECT_EQ(S().OpenPanel.Title.rfind("Game over", 0), 0u);
    EXPECT_GE(S().Match.ComputerScore, 1u);
    G().PanelYesClick(); // OK: the next game of the same match
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().Match.GameNumber, 2);
    EXPECT_TRUE(S().Match.GameInProgress);
}

TEST_F(GameFlow, ResigningTheLastGameOfAMatchStartsNothing) {
    S().Match.MatchLength = 1;
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    G().PlayClick();
    G().PanelYesClick();
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    EXPECT_EQ(S().OpenPanel.Title.rfind("Match over", 0), 0u);
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Match.GameInProgress);
    EXPECT_FALSE(S().Match.MatchInProgress);
}

TEST_F(GameFlow, AutostartFollowsGameOverButNotMatchOver) {
    Settings().GameAutostart = 1;
    S().Match.MatchLength = 3;
    int games = 0;
    PlayGameToTheEnd();
    while (true) {
        ++games;
        const bool matchOver = S().OpenPanel.Title.rfind("Match over", 0) == 0;
        G().PanelYesClick();
        ASSERT_TRUE(H().Settle());
        if (matchOver) break;
        ASSERT_TRUE(S().Match.GameInProgress) << "game " << games;
        G().EndGameClick();
        ASSERT_TRUE(H().Settle());
        ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    }
    EXPECT_FALSE(S().Match.GameInProgress);
    EXPECT_GE(games, 2);
}

// A concession between two games ends the match and no game: no game counter moves and the log
// gets the match's end, not a second line for the game already finished.
TEST_F(GameFlow, ConcedingBetweenGamesGivesTheComputerTheMatchAndCountsNoGame) {
    S().Match.MatchLength = 5;
    Settings().LogFile = 1;
    PlayGameToTheEnd();
    G().PanelYesClick();
    ASSERT_TRUE(S().Match.MatchInProgress);
    ASSERT_FALSE(S().Match.GameInProgress);
    const uint32_t playerScore = S().Match.PlayerScore;
    const std::string streamBefore = Read("Games/dvn.gam");
    const std::string sheetBefore = Read("Games/dvn.txt");
    const TStatistics before = G().Statistics().Counters();
    const TDiceFigures diceBefore = S().PlayerDice;
    G().StopClick();
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::Concede);
    EXPECT_EQ(S().OpenPanel.Line1, "Do you want to concede");
    EXPECT_EQ(S().OpenPanel.Line2, "the current match?");
    G().PanelYesClick();
    EXPECT_EQ(S().OpenPanel.Line1, "Player conceded the match");
    EXPECT_EQ(S().OpenPanel.ResultChar, '0');
    EXPECT_FALSE(S().Match.MatchInProgress);
    EXPECT_EQ(Read("Games/dvn.gam"), streamBefore); // no result line between games
    EXPECT_EQ(Read("Games/dvn.txt"), sheetBefore);
    const TStatistics& after = G().Statistics().Counters();
    EXPECT_EQ(after.ComputerGamesWon, before.ComputerGamesWon);
    EXPECT_EQ(after.PlayerGamesWon, before.PlayerGamesWon);
    EXPECT_EQ(after.GamesPlayed, before.GamesPlayed);
    EXPECT_EQ(after.ComputerMatchesWon, before.ComputerMatchesWon + 1);
    EXPECT_EQ(after.MatchesPlayed, before.MatchesPlayed + 1);
    EXPECT_EQ(LoadStatistics(Folder()), after);
    EXPECT_EQ(S().PlayerDice.MatchDiceAverage, diceBefore.MatchDiceAverage);
    const std::string score = std::to_string(playerScore) + " - 5";
    EXPECT_EQ(G().History().Grid().Cell(2, 1), score);
    int gameLines = 0, matchLines = 0;
    for (const std::string& line : Lines("dvnlog.txt")) {
        gameLines += line.rfind("Game finished at: ", 0) == 0;
        if (line.rfind(">>>>>>>> Match ended at: ", 0) == 0) {
            ++matchLines;
            EXPECT_EQ(line.substr(line.size() - score.size()), score);
        }
    }
    EXPECT_EQ(gameLines, 1);
    EXPECT_EQ(matchLines, 1);
}

TEST_F(GameFlow, TheComputersDoubleDroppedEndsTheGame) {
    PlayUpToTheComputersDouble();
    ASSERT_TRUE(S().Flags.MessageOpen);
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::ComputerDoubles);
    G().PanelNoClick();
    EXPECT_EQ(S().OpenPanel.Line1, "Player declined the double");
    EXPECT_EQ(S().Match.ComputerScore, 1u);
}

TEST_F(GameFlow, EveryRollOfAMatchKeepsTheResumeTextAndTheEndKeepsOnlyTheMatchNumbers) {
    S().Match.MatchLength = 3;
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    TGrid players;
    ASSERT_TRUE(LSG(players, Folder() / "users.txt"));
    const std::string resume = players.Cell(ColResumeData, 1);
    EXPECT_EQ(resume, sj(S().Snapshot, 1, 0));
    G().EndGameClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(LSG(players, Folder() / "users.txt"));
    // Between two games the match numbers stay; at the end of the match nothing.
    const TMatchState& m = S().Match;
    EXPECT_EQ(players.Cell(ColResumeData, 1),
              m.MatchInProgress ? BetweenGamesText(m.GameNumber, m.CrawfordGame) : "");
}

TEST_F(GameFlow, SavingAGameCopiesTheStreamOrTheRecord) {
    S().Match.MatchLength = 1;
    FileDialogAnswer save{true, Folder() / "mine.gam", 1};
    H().Dialogs.Answers.push_back(save);
    G().SaveGameOrMatch(); // no game yet: nothing to copy
    EXPECT_EQ(Count(SoundClip::ErrorBuzz), 1);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "mine.gam"));
    PlayGameToTheEnd();
    G().PanelYesClick();
    H().Dialogs.Answers.push_back(save);
    H().Dialogs.Answers.push_back({true, Folder() / "mine.txt", 2});
    G().SaveGameOrMatch();
    G().SaveGameOrMatch();
    EXPECT_EQ(Read("mine.gam"), Read("Games/dvn.gam"));
    EXPECT_EQ(Read("mine.txt"), Read("Games/dvn.txt"));
    ASSERT_EQ(H().Dialogs.Requests.size(), 3u);
    EXPECT_EQ(H().Dialogs.Requests[0].Title, "Save a game / match");
    EXPECT_TRUE(H().Dialogs.Requests[0].ConfirmOverwrite);

    // A saved stream loads for replay between matches.
    H().Dialogs.Answers.push_back({true, Folder() / "mine.gam", 1});
    G().LoadGameForReplay();
    EXPECT_TRUE(S().Flags.ReplayActive);
    EXPECT_EQ(H().Dialogs.Requests.back().Title, "Load a game");
}

// The score of an unrated match stays on the score bar until "Match over" is answered, but
// nothing of it is kept: a start after the end (even before the answer) begins at 0-0 with
// the rule settings free.
TEST_F(GameFlow, AFinishedMatchLeavesNoScoreForTheNextStart) {
    Settings().RatedMatches = 0;
    S().Match.MatchLength = 1;
    PlayGameToTheEnd();
    EXPECT_GE(S().Match.PlayerScore + S().Match.ComputerScore, 1u);
    TGrid players;
    ASSERT_TRUE(LSG(players, Folder() / "users.txt"));
    EXPECT_EQ(players.Cell(ColPlayerScore, 1), "0");
    EXPECT_EQ(players.Cell(ColComputerScore, 1), "0");
    Restart();
    EXPECT_EQ(S().Match.PlayerScore, 0u);
    EXPECT_EQ(S().Match.ComputerScore, 0u);
    EXPECT_FALSE(RuleOptionsLocked(S().Match));
}

// Start-up draws who has the dice, so "First move: alternate" gives the first game of a run to
// either side.
TEST_F(GameFlow, AlternateStartsTheFirstGameWithEitherSide) {
    int playerStarts = 0;
    constexpr int Runs = 40;
    for (uint64_t seed = 1; seed <= Runs; ++seed) {
        std::filesystem::remove(Folder() / "users.txt"); // no match to resume
        HeadlessGame h(Folder(), seed);
        h.G.LoadStoredData();
        SettingsForSetup(h.G).AlternateFirstMove = 1;
        SettingsForSetup(h.G).VoiceAlerts = 0;
        h.G.PlayClick();
        ASSERT_EQ(h.G.State().Match.GameNumber, 1);
        playerStarts += h.G.State().PlayerRolls == 1;
    }
    EXPECT_GT(playerStarts, Runs / 5);
    EXPECT_LT(playerStarts, Runs - Runs / 5);
}

// At the start of a match the score sheet has no line on disk yet: it is saved as it stands
// (headings and the open line); with no sheet at all the Player is told nothing was written.
TEST_F(GameFlow, TheScoreSheetIsSavedAsItStands) {
    FileDialogAnswer text{true, Folder() / "sheet.txt", 2};
    H().Dialogs.Answers.push_back(text);
    G().SaveGameOrMatch();
    EXPECT_FALSE(std::filesystem::exists(Folder() / "sheet.txt"));
    ASSERT_EQ(H().Dialogs.Failures.size(), 1u);
    EXPECT_NE(H().Dialogs.Failures[0].find("nothing was written"), std::string::npos);

    S().Match.MatchLength = 3;
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_FALSE(std::filesystem::exists(Folder() / "Games" / "dvn.txt"));
    H().Dialogs.Answers.push_back(text);
    G().SaveGameOrMatch();
    EXPECT_EQ(H().Dialogs.Failures.size(), 1u);
    const std::vector<std::string> lines = Lines("sheet.txt");
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "3 point match");
    EXPECT_EQ(lines[2], " Game 1");
    EXPECT_EQ(lines[4].rfind("  1) ", 0), 0u) << lines[4];
    // Once the line is written the saved sheet is the record itself.
    G().EndGameClick();
    ASSERT_TRUE(H().Settle());
    H().Dialogs.Answers.push_back(text);
    G().PanelYesClick();
    G().SaveGameOrMatch();
    EXPECT_EQ(Read("sheet.txt"), Read("Games/dvn.txt"));
}

TEST_F(GameFlow, TheAboutPanelNamesTheProgramsVersion) {
    G().ShowAboutPanel();
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().OpenPanel.Line1, "Dorvanta 8.5"); // the top line
    EXPECT_EQ(S().OpenPanel.Line3, "by the Kestrune team");
}

} // namespace dv::test
