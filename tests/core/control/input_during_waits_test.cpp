// SPDX-License-Identifier: GPL-3.0-or-later
// Input that arrives while a command waits (its click, its voice, its pause) does not act on the
// turn that the command is changing: it is carried out after the command, on the state the
// command left, and the game's records stay single and true.
#include <functional>

#include "../support/stream_simulation.h"
#include "control/invariants.h"
#include "game_fixture.h"

namespace dv::test {

namespace {

class InputDuringWaits : public GameFixture {
  protected:
    InputDuringWaits() {
        Settings().VoiceAlerts = 1;
        Settings().ForcedMoves = 0;
        Settings().AutomaticPlayerDice = 0;
        G().AfterEveryMove = [this](const GameState& s) {
            if (problem_.empty()) problem_ = CheckGameInvariants(s);
        };
    }

    // input is made once, inside the first wait that ends at least afterMs after now.
    void Inside(int64_t afterMs, std::function<void()> input) {
        const int64_t from = H().Waiter.WaitedMs + afterMs;
        H().Waiter.OnMessages = [this, from, input] {
            if (fired_ || H().Waiter.WaitedMs < from) return;
            fired_ = true;
            input();
        };
    }

    // A 3-point match with the cube, started; the Player has rolled, or (rolled = false) the game
    // waits for the Player's roll.
    void StartMatch(bool rolled) {
        Settings().DoublingCube = 1;
        Settings().SavedDoublingCube = 1;
        S().Match.MatchLength = 3;
        G().PlayClick();
        ASSERT_TRUE(H().Settle());
        if (S().Match.PlayerTurn == 1 && !rolled) {
            G().MoveClick(); // the Player's opening roll played, the Computer's turn follows
            ASSERT_TRUE(H().Settle());
            Click(0);
        }
        if (S().Match.PlayerTurn == 0 && rolled) Click(0);
        ASSERT_EQ(S().Match.PlayerTurn, rolled ? 1 : 0);
        ASSERT_FALSE(S().Flags.MessageOpen);
    }

    // The game played to its end by "End game"; its stream replays by the rules to its result.
    void FinishAndCheckTheStream() {
        H().Waiter.OnMessages = nullptr;
        if (S().Flags.MessageOpen && S().OpenPanel.Buttons == PanelButtons::YesNo) {
            G().PanelYesClick();
            ASSERT_TRUE(H().Settle());
        }
        if (!S().Flags.MessageOpen) {
            G().EndGameClick();
            ASSERT_TRUE(H().Settle());
        }
        ASSERT_TRUE(S().Flags.MessageOpen);
        ASSERT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
        const std::string stream = Read("Games/dvn.gam");
        EXPECT_EQ(SimulateStream(stream, true).Problem, "") << stream;
        EXPECT_EQ(problem_, "");
    }

    BoardHit OffThePoints() const { return BoardHit{}; }

    std::string problem_;
    bool fired_ = false;
};

} // namespace

// The roll played, Move, then a click off the points inside Move's voice wait: the click waits
// for Move, which plays the Player's roll again, and is then refused (the Player's moves are
// still running); the turn does not end and the Computer does not roll meanwhile.
TEST_F(InputDuringWaits, AClickInsideMovesVoiceDoesNotEndTheTurn) {
    StartMatch(true);
    G().MoveClick();
    ASSERT_TRUE(H().Settle());
    const uint16_t computerRolls = S().ComputerRolls;
    Inside(70, [this] { G().BoardClicked(LeftButton, OffThePoints()); });
    G().MoveClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_TRUE(fired_);
    EXPECT_EQ(S().Match.PlayerTurn, 1);
    EXPECT_EQ(S().ComputerRolls, computerRolls);
    EXPECT_EQ(problem_, "");
    FinishAndCheckTheStream();
}

// A click on the cube, then a board click inside the "Double" voice: the offer is made before any
// roll, and the click meets the open question.
TEST_F(InputDuringWaits, ABoardClickInsideTheDoubleVoiceDoesNotRoll) {
    StartMatch(false);
    const uint16_t playerRolls = S().PlayerRolls;
    Inside(40, [this] { G().BoardClicked(LeftButton, OffThePoints()); });
    BoardHit cube;
    cube.OnCube = true;
    G().BoardClicked(LeftButton, cube);
    ASSERT_TRUE(H().Settle());
    EXPECT_TRUE(fired_);
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().Flags.MessageCode, PanelCode::PlayerDoubles);
    EXPECT_EQ(S().PlayerRolls, playerRolls);
    EXPECT_EQ(S().Match.PlayerTurn, 0);
    FinishAndCheckTheStream();
}

// The panel's answer stays in charge until its action has run: a board click inside the click
// sound of "yes" to the Computer's double does not roll for the Player while the Computer plays.
TEST_F(InputDuringWaits, AClickInsideTheAnswersClickWaitsForItsAction) {
    PlayUpToTheComputersDouble();
    ASSERT_TRUE(S().Flags.MessageOpen);
    ASSERT_EQ(S().Flags.MessageCode, PanelCode::ComputerDoubles);
    const uint16_t playerRolls = S().PlayerRolls;
    Inside(0, [this] { G().BoardClicked(LeftButton, OffThePoints()); });
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_TRUE(fired_);
    EXPECT_EQ(problem_, "");
    EXPECT_EQ(S().Match.CubeValue, 2);
    EXPECT_EQ(S().PlayerRolls, playerRolls);
    EXPECT_EQ(S().Match.PlayerTurn, 0); // the Computer has played; the Player's roll is his own
}

// "End game" owns the game from its key on, not only once its timer has waited its ticks: the
// commands given meanwhile are refused, the records hold every turn once, and the sides alternate.
struct AfterEndGameCase {
    const char* Name;
    bool Rolled; // the Player has rolled, or the game waits for the Player's roll
    std::function<void(Game&)> Input;
};

class AfterEndGame : public InputDuringWaits,
                     public ::testing::WithParamInterface<AfterEndGameCase> {};

TEST_P(AfterEndGame, TheCommandIsRefusedAndTheRecordsStaySingle) {
    StartMatch(GetParam().Rolled);
    G().EndGameClick();
    for (int i = 0; i < 4; ++i) // 200 ms: "End game" has not begun to play both sides
        H().Tick();
    ASSERT_FALSE(S().Flags.AutoFinish);
    const uint16_t rolls = S().PlayerRolls + S().ComputerRolls;
    auto voices = [this] {
        return Count(SoundClip::VoiceMove) + Count(SoundClip::VoiceUndo) +
               Count(SoundClip::VoiceDouble);
    };
    const int voicesBefore = voices();
    GetParam().Input(G());
    EXPECT_EQ(voices(), voicesBefore) << "the command was carried out";
    EXPECT_FALSE(S().Flags.MessageOpen);
    EXPECT_EQ(S().PlayerRolls + S().ComputerRolls, rolls);
    ASSERT_TRUE(H().Settle());
    FinishAndCheckTheStream();
}

const AfterEndGameCase kAfterEndGame[] = {
    {"BoardClickWhenRolled", true, [](Game& g) { g.BoardClicked(LeftButton, BoardHit{}); }},
    {"BoardClickBeforeTheRoll", false, [](Game& g) { g.BoardClicked(LeftButton, BoardHit{}); }},
    {"CubeClick", false,
     [](Game& g) {
         g.BoardClicked(LeftButton, BoardHit{0, true, 0});
     }},
    {"DoubleKey", false, [](Game& g) { g.DoubleKey(); }},
    {"Undo", true, [](Game& g) { g.UndoPlayerMoves(); }},
    {"Move", true, [](Game& g) { g.MoveClick(); }},
};

INSTANTIATE_TEST_SUITE_P(EveryCommand, AfterEndGame, ::testing::ValuesIn(kAfterEndGame),
                         [](const auto& tested) { return std::string(tested.param.Name); });

// A replayed double's panel closes after its pause whatever is pressed meanwhile, and the
// replay comes to its "Game over"; X during a replay ends it and the program, at any moment.
class DuringAReplay : public InputDuringWaits, public ::testing::WithParamInterface<int> {
  protected:
    static constexpr const char* kStream = "Computer turn\r\nDice 3:1\r\nMoves 8-3, 6-1\r\n"
                                           "Player doubles, accepted\r\nPlayer turn\r\n"
                                           "Dice 6:6\r\nMoves 1-6, 1-6, 12-6, 12-6\r\n"
                                           "Computer doubles, denied\r\nPlayer wins 2\r\n";
    int exits_ = 0;
    void SetUp() override {
        G().OnExit = [this] { ++exits_; };
    }
};

TEST_F(DuringAReplay, EveryInputInsideTheCubePanelsPauseWaitsForIt) {
    int inside = 0;
    H().Waiter.OnMessages = [this, &inside] {
        const ControllerFlags& f = S().Flags;
        if (!f.MessageOpen || S().OpenPanel.Title != "Cube") return;
        ++inside;
        G().PanelYesClick();
        G().PanelNoClick();
        G().BoardClicked(LeftButton, BoardHit{});
        G().ShowTimePanel();
        G().GameTimerTick();
        G().ReplayTick();
        G().LandGlideAndCloseQueue();
        EXPECT_TRUE(f.MessageOpen);
        EXPECT_TRUE(f.Busy);
    };
    G().StartReplay(kStream);
    ASSERT_TRUE(H().Settle());
    EXPECT_GT(inside, 0);
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().OpenPanel.Title, "Game over");
    EXPECT_EQ(S().Match.CubeValue, 2);
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Flags.ReplayActive);
}

TEST_P(DuringAReplay, XEndsTheReplayAndTheProgram) {
    G().StartReplay(kStream);
    for (int i = 0;
         i < GetParam() && !(S().Flags.MessageOpen && S().OpenPanel.Title == "Game over"); ++i)
        H().Tick();
    ASSERT_TRUE(S().Flags.ReplayActive);
    G().ExitClick();
    EXPECT_EQ(exits_, 1);
    EXPECT_FALSE(S().Flags.ReplayActive);
    EXPECT_FALSE(S().Flags.MessageOpen);
    EXPECT_FALSE(H().View.PanelOpen);
    EXPECT_EQ(CheckControllerFlags(S().Flags), "");
}

// After 1 tick (a turn line), inside the moves, at the cube's panel, at the result.
INSTANTIATE_TEST_SUITE_P(Moments, DuringAReplay, ::testing::Values(1, 9, 14, 40, 1000));

} // namespace dv::test
