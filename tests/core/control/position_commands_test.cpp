// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading positions through the dialogs, and saving and replaying a game.
#include <optional>
#include <vector>

#include "game_fixture.h"
#include "records/position_file.h"
#include "records/statistics.h"

using namespace dv;

namespace {

class PositionCommands : public test::GameFixture {
  protected:
    PositionCommands() {
        Settings().ForcedMoves = 0;
        S().Match.MatchLength = 1;
    }
    void Answer(const std::filesystem::path& path, int filter = 1) {
        H().Dialogs.Answers.push_back({true, path, filter});
    }
    size_t Dialogs() { return H().Dialogs.Requests.size(); }
    // A new game, up to the Player's roll on the board.
    void StartToPlayersRoll() {
        G().PlayClick();
        ASSERT_TRUE(H().Settle());
        if (!S().Match.PlayerTurn) {
            G().MainStep();
            ASSERT_TRUE(H().Settle());
        }
        ASSERT_EQ(S().Match.PlayerTurn, 1);
        ASSERT_FALSE(S().Flags.MessageOpen);
    }
    // The Computer finishes the game; the result panel is acknowledged.
    void FinishByEndGame() {
        if (!S().Flags.MessageOpen) {
            G().EndGameClick();
            ASSERT_TRUE(H().Settle());
        }
        ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
        G().PanelYesClick();
        ASSERT_TRUE(H().Settle());
    }
    // A race near its end, the Player to move with 6-5, the cube at 2 with the Computer.
    std::filesystem::path RacePosition() {
        TMainBoard b;
        b.PointCount[20] = 3;
        b.PointOwner[20] = PlayerSide;
        b.PointCount[23] = 2;
        b.PointOwner[23] = PlayerSide;
        b.PlayerOff = 10;
        b.PointCount[3] = 4;
        b.PointOwner[3] = ComputerSide;
        b.ComputerOff = 11;
        b.Dice1 = 6;
        b.Dice2 = 5;
        TTurnSnapshot s;
        TakeSnapshot(s, b, 2, 1, 0, 1);
        const auto path = Folder() / "Saved" / "race.sav";
        EXPECT_TRUE(WritePositionFile(path, s, false, TMatchState{}));
        return path;
    }
};

} // namespace

// Once the Player has moved checkers, the file and the picture saved then hold the same
// position: the turn's start with the whole roll (a position file holds no roll half played),
// the picture drawn from it rather than from the board on show; the Player is told so. Before
// any move the picture is the board as drawn, and nothing is told.
TEST_F(PositionCommands, FileAndPictureSavedAfterMovesHoldTheStartOfTheTurn) {
    StartToPlayersRoll();
    const std::string start = PositionBytes(S().Snapshot, false, 0, 0);
    std::vector<std::optional<TTurnSnapshot>> pictures;
    G().SaveBoardPicture = [&](const std::filesystem::path&,
                               const std::optional<TTurnSnapshot>& position) {
        pictures.push_back(position);
        return true;
    };
    H().View.Notices.clear();
    Answer(Folder() / "Saved" / "before.jpg", 2);
    G().SavePosition();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FALSE(pictures[0]) << "the board on show is the turn's start";
    EXPECT_TRUE(H().View.Notices.empty());

    G().MoveClick(); // the Player's checkers move
    ASSERT_TRUE(H().Settle());
    ASSERT_GE(S().MovesMade, 2);
    H().View.Notices.clear();
    Answer(Folder() / "Saved" / "turn.sav");
    G().SavePosition();
    const FileDialogRequest& r = H().Dialogs.Requests.back();
    EXPECT_EQ(r.Title, "Save position");
    EXPECT_EQ(r.Filter, "Dorvanta position|*.sav|JPEG picture|*.jpg");
    EXPECT_EQ(r.DefaultExtension, "sav");
    EXPECT_EQ(r.StartFolder, Folder() / "Saved");
    EXPECT_TRUE(r.ConfirmOverwrite);
    EXPECT_EQ(Read("Saved/turn.sav"), start);
    Answer(Folder() / "Saved" / "turn.jpg", 2);
    G().SavePosition();
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_TRUE(pictures[1]);
    EXPECT_EQ(PositionBytes(*pictures[1], false, 0, 0), start);
    EXPECT_EQ(H().View.Notices, (std::vector<std::string>(
                                    2, "Saved as at the start of your turn, with the whole roll")));
    EXPECT_FALSE(S().Flags.Busy);
}

// Once the Computer has played, the board on show is the position: the file holds it with the
// Player to move next and the dice on the board, as the picture saved then shows it.
TEST_F(PositionCommands, APositionSavedAfterTheComputersPlayIsTheBoardOnShow) {
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    if (S().Match.PlayerTurn) { // the Player's roll played for him, then the Computer's turn
        G().MoveClick();
        ASSERT_TRUE(H().Settle());
        Click(0);
    }
    ASSERT_EQ(S().Match.PlayerTurn, 0);
    ASSERT_TRUE(G().IsIdle());
    const std::string turnStart = PositionBytes(S().Snapshot, false, 0, 0);
    TTurnSnapshot shown;
    TakeSnapshot(shown, S().Board, S().Match.CubeValue, PlayerSide, S().Match.CubeOwner,
                 Settings().DoublingCube);
    Answer(Folder() / "Saved" / "shown.sav");
    G().SavePosition();
    const std::string saved = Read("Saved/shown.sav");
    EXPECT_EQ(saved, PositionBytes(shown, false, 0, 0));
    EXPECT_NE(saved, turnStart); // not the position before the Computer's play
    ASSERT_EQ(saved.size(), PositionFileSize);
    EXPECT_EQ(saved[50], 1); // the Player moves next
    EXPECT_EQ(saved[48], static_cast<char>(S().Board.Dice1));
    EXPECT_EQ(saved[49], static_cast<char>(S().Board.Dice2));
}

TEST_F(PositionCommands, SavingNeedsAGameAndReportsAFailedPicture) {
    G().SavePosition();
    EXPECT_EQ(Dialogs(), 0u);
    StartToPlayersRoll();
    std::filesystem::path written;
    G().SaveBoardPicture = [&](const std::filesystem::path& p,
                               const std::optional<TTurnSnapshot>&) {
        written = p;
        return false;
    };
    Answer(Folder() / "Saved" / "board.jpg", 2);
    G().SavePosition();
    EXPECT_EQ(written, Folder() / "Saved" / "board.jpg");
    ASSERT_EQ(H().Dialogs.Failures.size(), 1u);
    Answer(Folder() / "no such folder" / "x.sav");
    G().SavePosition();
    EXPECT_EQ(H().Dialogs.Failures.size(), 2u);
}

TEST_F(PositionCommands, ALoadedPositionIsPlayedOutsideTheMatchAndCountsNothing) {
    G().Statistics().Set({3, 4, 1, 2, 7, 3});
    S().Profile.Rating = 1555.25;
    Settings().JacobyRule = 1;
    Settings().CrawfordRule = 1;
    const uint8_t cubeBefore = Settings().DoublingCube; // the position turns the cube on
    const TGrid history = G().History().Grid();
    Answer(RacePosition());
    G().LoadPosition();
    const FileDialogRequest& r = H().Dialogs.Requests.back();
    EXPECT_EQ(r.Title, "Load position");
    EXPECT_EQ(r.Filter, "Dorvanta position|*.sav");
    EXPECT_EQ(r.StartFolder, Folder() / "Saved");
    ASSERT_EQ(S().Match.GameInProgress, 1);
    EXPECT_EQ(S().Match.MatchInProgress, 0);
    EXPECT_EQ(S().Match.CubeValue, 2);
    EXPECT_EQ(Settings().CrawfordRule, 0);
    EXPECT_EQ(S().Board.PlayerOff, 10);
    ASSERT_TRUE(H().Settle());
    FinishByEndGame();
    EXPECT_EQ(S().Match.GameInProgress, 0);
    EXPECT_EQ(G().Statistics().Counters(), (TStatistics{3, 4, 1, 2, 7, 3}));
    EXPECT_DOUBLE_EQ(S().Profile.Rating, 1555.25);
    EXPECT_EQ(G().History().Grid(), history);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "stati.dat"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "history.txt"));
    EXPECT_EQ(Settings().CrawfordRule, 1);
    EXPECT_EQ(Settings().DoublingCube, cubeBefore);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Games" / StreamFileName));
}

TEST_F(PositionCommands, ARefusedFileBringsTheSettingsBack) {
    const auto path = Folder() / "Saved" / "bad.sav";
    TMainBoard b;
    SetInitialPosition(b);
    b.Dice1 = 7;
    b.Dice2 = 1;
    TTurnSnapshot s;
    TakeSnapshot(s, b, 1, 1, 0, 1);
    ASSERT_TRUE(WriteFileAtomically(path, PositionBytes(s, false, 0, 0)));
    Settings().DoublingCube = 0;
    Settings().SavedDoublingCube = 0;
    Answer(path);
    H().Sound.Played.clear();
    G().LoadPosition();
    EXPECT_EQ(S().Match.GameInProgress, 0);
    EXPECT_EQ(Settings().CrawfordRule, 1);
    EXPECT_EQ(Settings().DoublingCube, 0);
    EXPECT_EQ(H().Sound.Played, std::vector<std::string>{"ErrorBuzz"});
    EXPECT_TRUE(H().Dialogs.Failures.empty());

    Answer(Folder() / "Saved" / "missing.sav");
    G().LoadPosition();
    EXPECT_EQ(H().Dialogs.Failures.size(), 1u);
    EXPECT_EQ(Settings().CrawfordRule, 1);
}

// A side short of checkers (or one too many) would never bear off its fifteenth: refused like
// a damaged file, from the load dialog and from the editor's hand-over alike.
TEST_F(PositionCommands, SidesWithoutFifteenCheckersAreRefusedWithTheErrorClick) {
    const auto race = RacePosition();
    for (int playerOff : {9, 11}) {
        std::string bytes = Read("Saved/race.sav");
        bytes[51] = static_cast<char>(playerOff);
        for (bool handOver : {false, true}) {
            const auto path = Folder() / "Saved" / (handOver ? "current_position.sav" : "bad.sav");
            ASSERT_TRUE(WriteFileAtomically(path, bytes));
            H().Sound.Played.clear();
            if (handOver) {
                G().BoardEntered();
            } else {
                Answer(path);
                G().LoadPosition();
            }
            EXPECT_EQ(S().Match.GameInProgress, 0) << playerOff << handOver;
            EXPECT_EQ(Settings().CrawfordRule, 1);
            EXPECT_EQ(H().Sound.Played, std::vector<std::string>{"ErrorBuzz"});
            EXPECT_TRUE(G().IsIdle());
        }
    }
    Answer(race); // the same file with its 15 checkers a side plays
    G().LoadPosition();
    EXPECT_EQ(S().Match.GameInProgress, 1);
}

// Inside a match (a single game is a 1-point match) L is refused at once: no question, no
// game given up, the score as it was, and the game goes on after the notice.
TEST_F(PositionCommands, LoadingDuringAMatchGameIsRefusedAtOnce) {
    for (uint32_t length : {1u, 7u}) {
        S().Match.MatchLength = length;
        StartToPlayersRoll();
        const TStatistics counters = G().Statistics().Counters();
        const std::string players = Read("users.txt");
        G().LoadPosition();
        ASSERT_TRUE(S().Flags.MessageOpen);
        EXPECT_EQ(S().Flags.MessageCode, dv::PanelCode::PositionAfterMatch) << length;
        EXPECT_EQ(H().View.Panel.Line1, "You may load a position after");
        EXPECT_EQ(H().View.Panel.Line2, "finishing the current match.");
        EXPECT_EQ(S().Match.PlayerScore + S().Match.ComputerScore, 0u);
        G().PanelYesClick();
        ASSERT_TRUE(H().Settle());
        EXPECT_FALSE(S().Flags.MessageOpen);
        EXPECT_EQ(Dialogs(), 0u);
        EXPECT_TRUE(S().Match.GameInProgress);
        EXPECT_EQ(S().Match.PlayerTurn, 1);
        EXPECT_EQ(G().Statistics().Counters(), counters);
        EXPECT_EQ(Read("users.txt"), players);
        EXPECT_TRUE(G().IsIdle());
        G().StopClick(); // the game given up, for the next length
        G().PanelYesClick();
        ASSERT_TRUE(H().Settle());
        G().PanelYesClick();
        if (S().Match.MatchInProgress) {
            G().ConcedeKey();
            G().PanelYesClick();
            G().PanelYesClick();
        }
        ASSERT_TRUE(H().Settle());
        ASSERT_FALSE(S().Match.MatchInProgress);
    }
}

// A game outside a match (a loaded position) is given up first, then the load goes on.
TEST_F(PositionCommands, LoadingDuringAGameOutsideAMatchAsksToResignFirst) {
    Answer(RacePosition());
    G().LoadPosition();
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Match.GameInProgress);
    ASSERT_FALSE(S().Match.MatchInProgress);
    G().LoadPosition();
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().Flags.MessageCode, dv::PanelCode::ResignBeforePosition);
    EXPECT_EQ(H().View.Panel.Line2, "Do you want to resign?");
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    Answer(RacePosition());
    G().PanelYesClick(); // the dialog opens
    ASSERT_EQ(Dialogs(), 2u);
    EXPECT_EQ(S().Match.GameInProgress, 1);
    EXPECT_EQ(S().Board.PlayerOff, 10);
}

TEST_F(PositionCommands, ASavedGameReplaysToTheSameFinalPosition) {
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    FinishByEndGame();
    const TBoardState final = S().Board;
    Answer(Folder() / "Games" / "match.gam");
    G().SaveGameOrMatch();
    const std::string stream = Read("Games/match.gam");
    ASSERT_NE(stream.find("wins"), std::string::npos);

    Answer(Folder() / "Games" / "match.gam");
    G().LoadGameForReplay();
    ASSERT_TRUE(S().Flags.ReplayActive);
    // While it replays, saving and loading are refused without a dialog.
    const size_t asked = Dialogs();
    G().SavePosition();
    G().SaveGameOrMatch();
    G().LoadPosition();
    G().LoadGameForReplay();
    EXPECT_EQ(Dialogs(), asked);

    for (int i = 0; i < 10 && S().Flags.ReplayActive; ++i) {
        ASSERT_TRUE(H().Settle());
        if (S().Flags.MessageOpen) G().PanelYesClick();
    }
    ASSERT_FALSE(S().Flags.ReplayActive);
    for (int p = 1; p <= 24; ++p) {
        EXPECT_EQ(S().Board.PointCount[p], final.PointCount[p]) << p;
        if (final.PointCount[p]) {
            EXPECT_EQ(S().Board.PointOwner[p], final.PointOwner[p]) << p;
        }
    }
    EXPECT_EQ(S().Board.PlayerOff, final.PlayerOff);
    EXPECT_EQ(S().Board.ComputerOff, final.ComputerOff);
}
