// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_fixture.h"

namespace dv::test {

using Replay = GameFixture;

// ReplayActive is already set when StartReplay returns, and Settle then carries out the lines
// until one needs an answer. A move reads as point-die: 17-3 takes a Player checker up from 17 to
// 20, 24-6 a Computer checker down from 24 to 18.
TEST_F(Replay, PerformsEachKindOfLineAndStopsAfterTheResult) {
    Settings().DoublingCube = 1;
    G().StartReplay("Player turn\r\nDice 3:1\r\nMoves 17-3, 19-1\r\nComputer turn\r\nDice 6:5\r\n"
                    "Moves 0-0, 0-0\r\nMoves 24-6, 18-5\r\nPlayer doubles, accepted\r\n"
                    "Player wins 2\r\nPlayer turn\r\n");
    EXPECT_TRUE(S().Flags.ReplayActive);
    ASSERT_TRUE(H().Settle());
    // The result line waits for the Player's confirmation.
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().OpenPanel.Line2, "Player wins 2");
    EXPECT_EQ(S().OpenPanel.Title, "Game over");
    // The all-zero Moves line (the Computer could not move) shows its dice refused, as the
    // game did, but without the buzz of a refused click.
    EXPECT_EQ(Count(SoundClip::ErrorBuzz), 0);
    // Exactly one refusal in all, so the other Moves lines and the double passed without one.
    ASSERT_EQ(H().View.Refusals.size(), 1u);
    EXPECT_EQ(H().View.Refusals[0].Part, RefusedPart::Dice);
    EXPECT_EQ(H().View.Refusals[0].Side, ComputerSide);
    const TMainBoard& b = S().Board;
    EXPECT_EQ(b.PointCount[20], 2); // 17 -> 20 and 19 -> 20
    EXPECT_EQ(b.PointCount[19], 4);
    EXPECT_EQ(b.PointCount[13], 6); // 24 -> 18 -> 13
    EXPECT_EQ(b.PointCount[24], 1);
    // The accepted double takes the cube from 1 to 2 and hands it to the side that accepted.
    EXPECT_EQ(S().Match.CubeValue, 2);
    EXPECT_EQ(S().Match.CubeOwner, ComputerSide);
    // The result panel holds the replay up, so its end is checked only after this answer and a
    // second Settle.
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Flags.ReplayActive);
    EXPECT_FALSE(S().Match.GameInProgress);
    EXPECT_EQ(S().Match.PlayerTurn, 1); // the line after the result is never read
    EXPECT_EQ(S().Match.MatchInProgress, 0);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Games" / "dvn.gam"));
}

TEST_F(Replay, AnEmptyLineEndsTheReplayAndBadNumbersAreSkipped) {
    // No die shows 9 and no point is 99, yet the replay reads on to the valid 3:1, whose move
    // takes a checker from point 1 to 4. The last line would put one on point 2.
    G().StartReplay("Player turn\nDice 3:9\nMoves 99-3, 1-300\nDice 3:1\nMoves 1-3\n\nMoves 1-1\n");
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Flags.ReplayActive);
    EXPECT_EQ(S().Board.Dice1, 3);
    EXPECT_EQ(S().Board.Dice2, 1);
    EXPECT_EQ(S().Board.PointCount[4], 1);
    EXPECT_EQ(S().Board.PointCount[2], 0); // after the empty line nothing more happens
}

TEST_F(Replay, LinesEndInCrLfLfOrCrAlone) {
    const std::string lines[] = {"Player turn",   "Dice 3:1", "Moves 17-3, 19-1",
                                 "Computer turn", "Dice 6:5", "Moves 24-6, 18-5"};
    // If CR LF counted as two line ends, an empty line would follow "Player turn" and end the
    // replay before any move.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        HeadlessGame replay(Folder(), 7);
        std::string text;
        for (const std::string& line : lines)
            text += line + end;
        replay.G.StartReplay(text);
        ASSERT_TRUE(replay.Settle());
        const TMainBoard& b = replay.G.State().Board;
        // Point 20 needs the first Moves line and point 13 the last, so together they show that
        // the text was split all the way through. For a one-character end, end[1] is the string's
        // terminator and prints as 0.
        EXPECT_EQ(b.PointCount[20], 2) << "line end " << int(end[0]) << " " << int(end[1]);
        EXPECT_EQ(b.PointCount[13], 6) << "line end " << int(end[0]) << " " << int(end[1]);
    }
}

TEST_F(Replay, NoDoubleTakesTheCubePast64) {
    std::string text = "Player turn\r\nDice 3:1\r\n";
    // Six doubles take the cube from 1 to 64 (2, 4, 8, 16, 32, 64), which leaves two of the eight
    // over the limit.
    for (int i = 0; i < 8; ++i)
        text += "Player doubles, accepted\r\n";
    G().StartReplay(text);
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().Match.CubeValue, 64);
    EXPECT_EQ(Count(SoundClip::ErrorBuzz), 2); // the seventh and eighth doubles are refused
}

TEST_F(Replay, RecordedGamesReplayToTheirFinalPositions) {
    S().Match.MatchLength = 5;
    std::vector<std::pair<std::string, TBoardState>> games;
    do {
        PlayGameToTheEnd();
        // Record and board are copied before the panel is answered, because the next pass plays
        // another game over them.
        games.emplace_back(Read("Games/last.gam"), S().Board);
        G().PanelYesClick();
        ASSERT_TRUE(H().Settle());
    } while (S().Match.MatchInProgress);
    // Without this check, a match with too few games would let the loop below pass having compared
    // next to nothing.
    ASSERT_GE(games.size(), 2u);
    for (const auto& [stream, final] : games) {
        HeadlessGame replay(Folder(), 7);
        SettingsForSetup(replay.G).VoiceAlerts = 0;
        replay.G.StartReplay(stream);
        ASSERT_TRUE(replay.Settle());
        ASSERT_TRUE(replay.G.State().Flags.MessageOpen); // the result line
        const TBoardState& b = replay.G.State().Board;
        for (int p = 1; p <= 24; ++p) {
            EXPECT_EQ(b.PointCount[p], final.PointCount[p]) << p;
            // The owner is compared only where checkers stand; on an empty point it may differ
            // without the position differing.
            if (b.PointCount[p]) {
                EXPECT_EQ(b.PointOwner[p], final.PointOwner[p]) << p;
            }
        }
        EXPECT_EQ(b.PlayerOff, final.PlayerOff);
        EXPECT_EQ(b.ComputerOff, final.ComputerOff);
        EXPECT_EQ(b.PlayerBar, final.PlayerBar);
        EXPECT_EQ(b.ComputerBar, final.ComputerBar);
    }
}

} // namespace dv::test
