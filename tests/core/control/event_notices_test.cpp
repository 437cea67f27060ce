// SPDX-License-Identifier: GPL-3.0-or-later
// The events of a game are told in words on the board: who starts, a side that cannot move, the
// Computer's answer to a double, and the hint to roll for the first few turns.
#include <algorithm>

#include "control/event_notices.h"
#include "game_fixture.h"

using namespace dv;
using namespace dv::test;

namespace {

class EventNotices : public GameFixture {
  protected:
    const std::vector<std::string>& Notices() { return H().View.Notices; }
    int Told(const std::string& text) {
        return int(std::count(Notices().begin(), Notices().end(), text));
    }
    // The Player's turn is over (no dice left): the next click on the board goes on.
    void PlayerTurnOver(const Position& p) {
        SetPosition(p);
        Rolled(PlayerSide, 2, 1);
        S().Board.DiceLeft[1] = S().Board.DiceLeft[2] = 0;
    }
};

} // namespace

TEST(EventNoticeTexts, TheOpeningRoll) {
    EXPECT_EQ(OpeningRollText(false, false, 2, 5), "You 2 - Computer 5, the Computer starts");
    EXPECT_EQ(OpeningRollText(false, true, 5, 2), "You 5 - Computer 2, you start");
    EXPECT_EQ(OpeningRollText(true, true, 0, 0), "You start");
    EXPECT_EQ(OpeningRollText(true, false, 3, 1), "The Computer starts");
}

TEST_F(EventNotices, TheGameStartTellsTheOpeningRoll) {
    Settings().AlternateFirstMove = 0;
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().front().rfind("You ", 0), 0u) << Notices().front();
    EXPECT_NE(Notices().front().find(" - Computer "), std::string::npos);
}

TEST_F(EventNotices, ASideThatCannotMoveIsTold) {
    // The Player is on the bar before a closed board: whatever the roll, no entry.
    PlayerTurnOver({{{12, 14}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {24, 3}}, 1});
    S().Match.PlayerTurn = 0;
    Click(0);
    EXPECT_GE(Told(PlayerCannotMoveText), 1);

    // The Computer is on the bar before the Player's closed board.
    H().View.Notices.clear();
    PlayerTurnOver(
        {{{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {1, 3}}, {{6, 14}}, 0, 1});
    Click(0);
    EXPECT_GE(Told(ComputerCannotMoveText), 1);
}

TEST_F(EventNotices, TheHintToRollIsToldTheFirstFewTimes) {
    for (int turn = 0; turn < RollHintCount + 2; ++turn) {
        PlayerTurnOver({{{1, 15}}, {{24, 15}}});
        Click(0); // the Computer plays, then the Player is to roll
        ASSERT_EQ(S().Match.PlayerTurn, 0);
    }
    EXPECT_EQ(Told(ClickToRollText), RollHintCount);
}

TEST_F(EventNotices, TheComputersAnswerToADoubleIsTold) {
    struct Case {
        Position At;
        const char* Told;
    } cases[] = {
        {{{{1, 2}, {12, 5}, {17, 3}, {19, 5}}, {{24, 2}, {13, 5}, {8, 3}, {6, 5}}},
         ComputerTakesText},
        {{{{24, 15}}, {{19, 15}}}, ComputerPassesText},
    };
    for (const Case& c : cases) {
        Restart();
        Settings().DoublingCube = 1;
        S().Match.MatchLength = 5;
        S().Match.MatchInProgress = 1;
        S().Match.GameNumber = 1;
        SetPosition(c.At);
        S().Match.PlayerTurn = 0;
        S().Board.DiceLeft[1] = S().Board.DiceLeft[2] = 0;
        G().DoubleKey();
        ASSERT_TRUE(H().Settle());
        G().PanelYesClick();
        ASSERT_TRUE(H().Settle());
        EXPECT_EQ(Told(c.Told), 1) << c.Told;
    }
}
