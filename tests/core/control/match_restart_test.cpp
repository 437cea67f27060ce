// SPDX-License-Identifier: GPL-3.0-or-later
// A match across a restart: closed between two games, or stopped (even killed) in the middle of
// one, it goes on as if the program had never been closed, and its records hold every line once.
#include "game_fixture.h"
#include "records/game_records.h"
#include "records/players.h"
#include "records/resume_text.h"

namespace dv::test {

class MatchRestart : public GameFixture {
  protected:
    // The program starts again on the same data folder, as LoadStoredData would leave it.
    void StartAgain() {
        Restart();
        S().Match.MatchLength = 7;
        Settings().LogFile = 1;
        G().RestoreUnfinishedMatch();
    }
    int LogLinesWith(const std::string& text) {
        int n = 0;
        for (const std::string& line : Lines("dvnlog.txt"))
            n += line.find(text) == 0;
        return n;
    }
};

TEST_F(MatchRestart, QuittingBetweenTwoGamesGoesOnWithTheSameMatch) {
    S().Match.MatchLength = 7;
    Settings().LogFile = 1;
    PlayGameToTheEnd();
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Match.MatchInProgress);
    const TMatchState before = S().Match;
    const std::string sheet = Read("Games/dvn.txt");

    StartAgain();
    EXPECT_TRUE(S().Match.MatchInProgress);
    EXPECT_FALSE(S().Match.GameInProgress);
    EXPECT_EQ(S().Match.GameNumber, 1);
    EXPECT_EQ(S().Match.PlayerScore, before.PlayerScore);
    EXPECT_EQ(S().Match.ComputerScore, before.ComputerScore);
    // L: a position is for after the match.
    G().LoadPosition();
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().OpenPanel.Line2, "finishing the current match.");
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());

    PlayGameToTheEnd();
    EXPECT_EQ(S().Match.GameNumber, 2);
    const std::string after = Read("Games/dvn.txt");
    EXPECT_EQ(after.substr(0, sheet.size()), sheet); // the score sheet goes on
    EXPECT_NE(after.find(" Game 2\r\n", sheet.size()), std::string::npos);
    EXPECT_EQ(LogLinesWith("******** Match of"), 1);
}

// Killed after its turn was written, before the next roll saved the resume data: the records
// are cut back to the roll the resume data holds, and the copies of the last games are as before.
TEST_F(MatchRestart, AResumedGameWritesNoLineTwice) {
    S().Match.MatchLength = 7;
    PlayGameToTheEnd();
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Match.PlayerTurn); // the Player is to play his roll
    const std::string stream = Read("Games/dvn.gam");
    const std::string sheet = Read("Games/dvn.txt");
    const std::string lastGame = Read("Games/last.gam");
    const std::string lastSheet = Read("Games/last.txt");

    // What the killed program had written since: the turn, the next one, the end of the game
    // and its copies.
    const std::string more = "Moves 1-6, 1-5\r\nComputer turn\r\nDice 4:4\r\nComputer wins 1\r\n";
    ASSERT_TRUE(AppendToFile(Folder() / "Games/dvn.gam", more));
    ASSERT_TRUE(AppendToFile(Folder() / "Games/dvn.txt", "  1) 44: 24/20             "
                                                         " 65: 1/7 1/6\r\n    Wins 1\r\n"));
    for (const char* name : {"gam", "txt"}) {
        ASSERT_TRUE(WriteFileAtomically(Folder() / "Games" / ("last2." + std::string(name)),
                                        Read("Games/last." + std::string(name))));
        ASSERT_TRUE(WriteFileAtomically(Folder() / "Games" / ("last." + std::string(name)),
                                        Read("Games/dvn." + std::string(name))));
    }

    StartAgain();
    ASSERT_TRUE(S().Flags.ResumePending);
    EXPECT_EQ(Read("Games/dvn.gam"), stream);
    EXPECT_EQ(Read("Games/dvn.txt"), sheet);
    EXPECT_EQ(Read("Games/last.gam"), lastGame);
    EXPECT_EQ(Read("Games/last.txt"), lastSheet);

    // Stopped again at once: the same once more.
    StartAgain();
    EXPECT_EQ(Read("Games/dvn.gam"), stream);
    EXPECT_EQ(Read("Games/dvn.txt"), sheet);

    // The game goes on to its end; the text record of the resumed game is kept.
    G().BoardEntered();
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    G().EndGameClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    EXPECT_EQ(Read("Games/last.gam"), Read("Games/dvn.gam"));
    EXPECT_EQ(Read("Games/last2.gam"), lastGame);
    EXPECT_EQ(Read("Games/dvn.gam").substr(0, stream.size()), stream);
    EXPECT_NE(Read("Games/dvn.txt").find("Wins", sheet.size()), std::string::npos);
}

// A match resumed after the settings file went missing or was damaged (so the setting says 3
// points) keeps its own length, in a game or between two; the players file keeps the form its
// readers know (the resume text of 60 numbers, or the match numbers between games).
struct LengthCase {
    const char* Name;
    bool BetweenGames;
    bool SettingsDamaged;
};

class MatchLengthKept : public MatchRestart, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(MatchLengthKept, AResumedMatchHasItsOwnLength) {
    S().Match.MatchLength = 7;
    Settings().LogFile = 1;
    if (GetParam().BetweenGames) {
        PlayGameToTheEnd();
        G().PanelYesClick();
    } else {
        G().PlayClick();
    }
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Match.MatchInProgress);
    ASSERT_EQ(S().Match.GameInProgress, !GetParam().BetweenGames);
    if (GetParam().SettingsDamaged)
        ASSERT_TRUE(WriteFileAtomically(Folder() / "dorva.dat", "seven"));
    else
        std::filesystem::remove(Folder() / "dorva.dat");

    Restart();
    G().LoadStoredData();
    EXPECT_TRUE(S().Match.MatchInProgress);
    EXPECT_EQ(S().Match.MatchLength, 7u);
    TGrid players;
    ASSERT_TRUE(LSG(players, Folder() / "users.txt"));
    const std::string resume = players.Cell(ColResumeData, 1);
    uint8_t game = 0, crawford = 0;
    TResumeData data;
    if (GetParam().BetweenGames)
        EXPECT_TRUE(ReadBetweenGamesText(resume, game, crawford)) << resume;
    else
        EXPECT_EQ(ReadResumeText(resume, data), ResumeRead::Accepted) << resume;
}

INSTANTIATE_TEST_SUITE_P(InAGameOrBetween, MatchLengthKept,
                         ::testing::Values(LengthCase{"InAGameNoSettings", false, false},
                                           LengthCase{"InAGameDamagedSettings", false, true},
                                           LengthCase{"BetweenGamesNoSettings", true, false},
                                           LengthCase{"BetweenGamesDamagedSettings", true, true}),
                         [](const auto& tested) { return std::string(tested.param.Name); });

} // namespace dv::test
