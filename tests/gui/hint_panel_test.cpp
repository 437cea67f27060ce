// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <algorithm>
#include <memory>

#include "control/computer_levels.h"
#include "engine/play_walk.h"
#include "screen_fixture.h"
#include "screens/hint_panel.h"

using namespace dv;

namespace {

class HintPanelTest : public test::ScreenFixture {
  protected:
    HintPanelTest()
        : panel(
              Main(), Context(),
              [this](std::string& error) -> const TNeuralWeights* {
                  error = "no network here";
                  return withNetwork ? &weights : nullptr;
              },
              [](const TBoardState& before, const TPlay& play) {
                  return PlayNotation(before, play, true);
              }) {
        Settings().AutomaticPlayerDice = 1;
    }

    // A game started and played on until the Player's dice are on the board.
    void ToThePlayersRoll() {
        S().Match.MatchLength = 1;
        H().G.PlayClick();
        ASSERT_TRUE(H().Settle());
        ASSERT_TRUE(H().G.HintAllowed());
    }
    int Buzzes() const {
        const auto& played = const_cast<HintPanelTest*>(this)->H().Sound.Played;
        return static_cast<int>(std::count(played.begin(), played.end(), "ErrorBuzz"));
    }

    TNeuralWeights weights = RandomNeuralWeights(16, 8, 9);
    bool withNetwork = true;
    HintPanel panel;
};

} // namespace

TEST_F(HintPanelTest, IsRefusedOutsideThePlayersRoll) {
    H().Sound.Keep = true;
    EXPECT_FALSE(panel.Open());
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(Buzzes(), 1);
}

TEST_F(HintPanelTest, RanksTheRollsPlaysAndMakesTheChosenOneThroughThePlayersQueue) {
    ToThePlayersRoll();
    ASSERT_TRUE(panel.Open());
    EXPECT_FALSE(panel.isHidden());

    TBoardState start;
    SnapshotPosition(S().Snapshot, start);
    auto search = std::make_unique<PlayList>();
    auto outcomes = std::make_unique<PlayOutcomes>();
    outcomes->Generate(*search, start, S().Snapshot.SnapDice1, S().Snapshot.SnapDice2, true);
    ASSERT_EQ(panel.PlayCount(), outcomes->Count());
    for (int i = 1; i < panel.PlayCount(); ++i)
        EXPECT_LE(panel.RankedPlay(i).Equity, panel.RankedPlay(i - 1).Equity);
    EXPECT_EQ(panel.Notation(0), PlayNotation(start, panel.RankedPlay(0).Play, true));
    EXPECT_EQ(panel.WhyText(), ""); // the best play needs no reason

    // The last play, chosen with the keys, is made on the board.
    for (int i = 0; i < panel.PlayCount(); ++i)
        QTest::keyClick(&panel, Qt::Key_Down);
    ASSERT_EQ(panel.Selected(), panel.PlayCount() - 1);
    const TBoardState expected = panel.RankedPlay(panel.Selected()).After;
    QTest::keyClick(&panel, Qt::Key_Return);
    EXPECT_TRUE(panel.isHidden());
    ASSERT_TRUE(H().Settle());
    for (int p = 1; p <= 24; ++p) {
        EXPECT_EQ(S().Board.PointCount[p], expected.PointCount[p]) << p;
        if (expected.PointCount[p]) {
            EXPECT_EQ(S().Board.PointOwner[p], expected.PointOwner[p]) << p;
        }
    }
}

TEST_F(HintPanelTest, WithoutTheNetworkItSaysWhyAndListsNothing) {
    withNetwork = false;
    ToThePlayersRoll();
    ASSERT_TRUE(panel.Open());
    EXPECT_EQ(panel.PlayCount(), 0);
    EXPECT_NE(panel.Message().find("no network here"), std::string::npos) << panel.Message();
    QTest::keyClick(&panel, Qt::Key_Return); // nothing to play
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.isHidden());
}

TEST_F(HintPanelTest, BeforeTheRollItJudgesTheCubeAndOnlyItsButtonDoubles) {
    Settings().AutomaticPlayerDice = 0;
    S().Match.MatchLength = 5;
    H().G.PlayClick();
    ASSERT_TRUE(H().Settle());
    if (H().G.HintAllowed()) { // the Player won the opening roll: "Move" plays it
        H().G.MoveClick();
        ASSERT_TRUE(H().Settle());
        H().G.BoardClicked(LeftButton, BoardHit{}); // a click off the points ends the turn
        ASSERT_TRUE(H().Settle());
    }
    ASSERT_TRUE(H().G.CubeHintAllowed());
    ASSERT_TRUE(panel.Open());
    EXPECT_TRUE(panel.CubeHint());
    EXPECT_EQ(panel.CubeNote(), "");

    // The figures are the Strong level's as its cube decisions read them, for the Player on
    // roll, with the match's cube.
    auto plays = std::make_unique<PlayList>();
    auto judge = std::make_unique<NeuralComputer>(weights, 0);
    const TGameChances c =
        judge->CubeChancesOnRoll(*plays, S().Board, PlayerSide, ComputerLevel::Strong);
    const TCubeVerdict want =
        CubeVerdictFor(c, CubeSituationFor(S().Match, Settings(), PlayerSide));
    EXPECT_DOUBLE_EQ(panel.Verdict().NoDouble, want.NoDouble);
    EXPECT_DOUBLE_EQ(panel.Verdict().DoubleTake, want.DoubleTake);
    EXPECT_DOUBLE_EQ(panel.Verdict().DoublePass, want.DoublePass);
    EXPECT_FLOAT_EQ(panel.CubeChances().Win, c.Win);
    EXPECT_NE(panel.CubeReason().find("the Computer should"), std::string::npos)
        << panel.CubeReason();

    // Enter only closes.
    QTest::keyClick(&panel, Qt::Key_Return);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_FALSE(S().Flags.MessageOpen);

    // With the Computer's cube the panel says why the Player cannot double, and has no button
    // to do it.
    const TMatchState centred = S().Match;
    S().Match.CubeValue = 2;
    S().Match.CubeOwner = ComputerSide;
    ASSERT_TRUE(panel.Open());
    EXPECT_NE(panel.CubeNote().find("The Computer owns the cube"), std::string::npos);
    panel.PlaySelected();
    EXPECT_FALSE(panel.isHidden());
    EXPECT_FALSE(S().Flags.MessageOpen);
    QTest::keyClick(&panel, Qt::Key_Escape);
    S().Match = centred;

    // The panel's "Double" is the Player's decision already: the double is offered at once,
    // without "Do you want to double", and the Computer answers it.
    ASSERT_TRUE(panel.Open());
    panel.PlaySelected();
    EXPECT_TRUE(panel.isHidden());
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Flags.MessageOpen && S().Flags.MessageCode == PanelCode::PlayerDoubles);
    const bool taken = S().Match.CubeValue == 2 && S().Match.CubeOwner == ComputerSide;
    const bool passed = !S().Match.GameInProgress && S().Match.PlayerScore == 1;
    EXPECT_TRUE(taken || passed);
}

TEST_F(HintPanelTest, WithMasterChosenItsOwnSearchRanksAndItsPlayComesFirst) {
    Settings().ComputerLevel = static_cast<uint8_t>(ComputerLevel::Master);
    ToThePlayersRoll();
    ASSERT_TRUE(panel.Open());
    TBoardState start;
    SnapshotPosition(S().Snapshot, start);
    auto search = std::make_unique<PlayList>();
    NeuralComputer master(weights, 0);
    const TPlay played = master.ChoosePlay(
        *search, start, S().Snapshot.SnapDice1, S().Snapshot.SnapDice2, PlayerSide,
        CubeSituationFor(S().Match, Settings(), PlayerSide), ComputerLevel::Master);
    TBoardState after = start;
    ApplyPlay(after, played, true);
    ASSERT_GT(panel.PlayCount(), 1);
    EXPECT_TRUE(SamePosition(panel.RankedPlay(0).After, after));
    EXPECT_TRUE(panel.RankedPlay(0).Deep);
}
