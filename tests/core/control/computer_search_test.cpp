// SPDX-License-Identifier: GPL-3.0-or-later
// The Computer's judgement (its plays, the plays of "Move", its cube actions and resignations)
// is one of the game's waits: in the window it runs on a thread of its own while the window stays
// alive. The game plays the same whether its searches run at once or on a thread, at every level,
// and what the Player gives during a search (clicks, keys, the exit) waits for the search's end.
#include <string>

#include "../support/stream_simulation.h"
#include "ai/computer_level.h"
#include "control/invariants.h"
#include "game_fixture.h"

namespace dv::test {

namespace {

struct MatchRecords {
    std::string Stream, Text, Log;
    int Doubles = 0; // cube turns in the text record
};

class ComputerSearch : public GameFixture, public ::testing::WithParamInterface<ComputerLevel> {
  protected:
    // A fresh data folder and game at the level, with the cube, searching at once or on a thread.
    void Prepare(bool onThread) {
        std::filesystem::remove_all(Folder());
        DataPaths{Folder(), Folder()}.EnsureFolders();
        Restart();
        Settings().ComputerLevel = static_cast<uint8_t>(GetParam());
        Settings().DoublingCube = 1;
        Settings().SavedDoublingCube = 1;
        Settings().LogFile = 1;
        S().Match.MatchLength = 3;
        H().Waiter.WorkOnThread = onThread;
        G().AfterEveryMove = [this](const GameState& s) {
            if (problem_.empty()) problem_ = CheckGameInvariants(s);
        };
    }

    // A 3-point match played as a player would: the Player rolls by a click off the points and
    // plays each roll by "Move" (a click ends the turn), offers the cube before his third roll of
    // every game and takes every double.
    MatchRecords PlayTheMatch() {
        int playerTurns = 0;
        bool moved = false;
        for (int step = 0; step < 4000 && problem_.empty(); ++step) {
            if (!H().Settle()) {
                problem_ = "the game did not come to rest";
                break;
            }
            const GameState& s = S();
            if (s.Flags.MessageOpen) {
                const bool gameOver = s.Flags.MessageCode == PanelCode::GameOver;
                G().PanelYesClick();
                if (gameOver && !S().Match.MatchInProgress) break;
            } else if (!s.Match.GameInProgress) {
                playerTurns = 0;
                G().PlayClick();
            } else if (s.Match.PlayerTurn) {
                moved = !moved; // the roll played, a click ends the turn
                if (moved)
                    G().MoveClick();
                else
                    G().BoardClicked(LeftButton, BoardHit{});
            } else if (++playerTurns == 3) { // the game waits for the Player's roll
                G().DoubleKey();
            } else {
                G().BoardClicked(LeftButton, BoardHit{});
            }
        }
        EXPECT_EQ(problem_, "");
        EXPECT_FALSE(S().Match.MatchInProgress) << "the match did not end";
        MatchRecords r{Read("Games/last.gam"), Read("Games/dvn.txt"), Read("dvnlog.txt")};
        for (size_t at = 0; (at = r.Text.find(" Doubles => ", at)) != std::string::npos; ++at)
            ++r.Doubles;
        return r;
    }

    std::string problem_;
};

TEST_P(ComputerSearch, AMatchPlaysTheSameWhetherTheSearchesRunAtOnceOrOnAThread) {
    Prepare(false);
    const MatchRecords atOnce = PlayTheMatch();
    Prepare(true);
    const MatchRecords onThread = PlayTheMatch();
    EXPECT_GT(atOnce.Doubles, 0) << atOnce.Text;
    EXPECT_EQ(SimulateStream(atOnce.Stream, true).Problem, "") << atOnce.Stream;
    EXPECT_EQ(onThread.Text, atOnce.Text);
    EXPECT_EQ(onThread.Stream, atOnce.Stream);
    EXPECT_EQ(onThread.Log, atOnce.Log);
}

// Inside a search of the Computer's turn (its cube or its play) the Player clicks the board,
// asks for "Move" and for the exit: nothing acts until the handler that searched is over; then the
// clicks find the Computer's turn and do nothing, the exit is refused while the Computer's
// checkers move, and the game goes on whole. An exit once the Player's turn has come ends the
// program, its searches done.
TEST_P(ComputerSearch, InputDuringTheSearchWaitsForItsEnd) {
    Prepare(true);
    bool gave = false, exited = false;
    G().OnExit = [&] { exited = true; };
    H().Waiter.OnMessages = [&] {
        if (gave || !H().Waiter.Working || S().Match.PlayerTurn) return;
        gave = true;
        EXPECT_TRUE(H().Waiter.Waiting()); // the input gate keeps what comes now
        G().BoardClicked(LeftButton, BoardHit{});
        G().MoveClick();
        G().ExitClick();
        EXPECT_FALSE(S().Match.PlayerTurn);
    };
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    if (S().Match.PlayerTurn) { // the Player's opening roll played, then the Computer's turn
        G().MoveClick();
        ASSERT_TRUE(H().Settle());
        G().BoardClicked(LeftButton, BoardHit{});
        ASSERT_TRUE(H().Settle());
    }
    H().Waiter.OnMessages = nullptr;
    ASSERT_TRUE(gave);
    EXPECT_FALSE(exited);
    EXPECT_EQ(problem_, "");
    EXPECT_EQ(S().Match.PlayerTurn, 0) << "the click made during the search rolled";
    G().ExitClick();
    EXPECT_TRUE(exited);
    Restart();
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerSearch,
                         ::testing::Values(ComputerLevel::Classic, ComputerLevel::Strong,
                                           ComputerLevel::Master),
                         [](const ::testing::TestParamInfo<ComputerLevel>& level) {
                             return std::string(ComputerLevelName(level.param));
                         });

} // namespace

} // namespace dv::test
