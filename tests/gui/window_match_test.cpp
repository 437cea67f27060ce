// SPDX-License-Identifier: GPL-3.0-or-later
// A whole 3-point match played by clicks on the game window alone: the Player's moves are legal
// plays from the engine, each clicked at its point's place on the board with the mouse button
// that picks its die. At "Match over" the players, history and statistics files hold the match.
#include <memory>

#include "control/headless_game.h"
#include "engine/play_list.h"
#include "game_window_fixture.h"

using namespace dv;
using namespace dv::test;

namespace {

class WindowMatch : public GameWindowFixture {
  protected:
    // The button whose die is `die` now, or none.
    std::optional<Qt::MouseButton> ButtonFor(int die) {
        if (G().PickDie(LeftButton) == die) return Qt::LeftButton;
        if (G().PickDie(RightButton) == die) return Qt::RightButton;
        return std::nullopt;
    }
    // The Player's move by clicks: the next pair of a longest legal play of the turn's roll.
    void PlayerClick() {
        int made = 0;
        while (made < 4 && S().PlayerPlay.Pair[made].Die)
            ++made;
        if (made == 0) {
            GeneratePlays(S().Snapshot, Side::Player, *plays_);
            plan_ = plays_->Longest();
        }
        const TMove next = made < 4 ? plan_.Pair[made] : TMove{};
        if (next.Die == 0) return ClickEmpty(); // the turn is played: the click ends it
        const std::optional<Qt::MouseButton> button = ButtonFor(next.Die);
        ASSERT_TRUE(button) << "die " << int(next.Die);
        if (S().Board.PlayerBar > 0)
            ClickSlot(25, *button);
        else
            ClickPoint(next.Point, *button);
        ASSERT_EQ(S().PlayerPlay.Pair[made].Point, next.Point)
            << "dice " << int(S().Board.Dice1) << "-" << int(S().Board.Dice2) << " bar "
            << int(S().Board.PlayerBar) << " count " << int(S().Board.PointCount[next.Point])
            << " owner " << int(S().Board.PointOwner[next.Point]) << " flags busy "
            << int(S().Flags.Busy) << " click " << int(S().Flags.ClickBusy) << " turn "
            << int(S().Match.PlayerTurn) << " msg " << int(S().Flags.MessageOpen);
        ASSERT_EQ(S().PlayerPlay.Pair[made].Die, next.Die);
        ++moves_;
    }

    std::unique_ptr<PlayList> plays_ = std::make_unique<PlayList>();
    TPlay plan_;
    int moves_ = 0;
};

} // namespace

TEST_F(WindowMatch, AThreePointMatchPlayedByClicksEndsInMatchOverAndIsRecorded) {
    Open([](GameState& s, TSettings& settings) {
        settings.Windowed = 1;
        settings.ForcedMoves = 0;
        settings.CheckerSpeed = 0;
        s.Match.MatchLength = 3;
    });
    EnterBoard();
    int games = 0;
    bool matchOver = false;
    for (int step = 0; step < 20000 && !matchOver; ++step) {
        ASSERT_TRUE(Settle()) << "step " << step;
        if (S().Flags.MessageOpen) {
            matchOver = S().Flags.MessageCode == dv::PanelCode::GameOver &&
                        S().OpenPanel.Title.rfind("Match over", 0) == 0;
            games += S().Flags.MessageCode == dv::PanelCode::GameOver;
            Yes();
        } else if (!S().Match.GameInProgress) {
            Key(Qt::Key_Return);
        } else if (S().Match.PlayerTurn == 0) {
            ClickEmpty(); // the Player rolls
        } else {
            PlayerClick();
        }
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(matchOver);
    EXPECT_GT(moves_, 10);
    const TMatchState& m = S().Match;
    EXPECT_FALSE(m.MatchInProgress);
    EXPECT_EQ(G().Statistics().Counters().MatchesPlayed, 1);
    EXPECT_EQ(G().Statistics().Counters().GamesPlayed, games);
    EXPECT_EQ(S().Profile.Experience, 3u); // the match's length
    EXPECT_TRUE(S().Profile.ResumeData.empty());

    // What the files hold, read back as the next start reads them.
    HeadlessGame next(Paths().DataFolder, 1);
    next.G.LoadRecords();
    const GameState& n = next.G.State();
    EXPECT_EQ(next.G.Statistics().Counters(), G().Statistics().Counters());
    EXPECT_EQ(n.Profile.Name, S().Profile.Name);
    EXPECT_NEAR(n.Profile.Rating, S().Profile.Rating, 0.005); // kept with two decimals
    EXPECT_NE(n.Profile.Rating, InitialRating);
    EXPECT_EQ(n.Profile.Experience, 3u);
    EXPECT_TRUE(n.Profile.ResumeData.empty());
    EXPECT_EQ(next.G.History().Grid().Cells, G().History().Grid().Cells);
    EXPECT_EQ(next.G.History().Grid().Cell(1, 1), S().Profile.Name);
    EXPECT_EQ(next.G.History().Grid().Cell(3, 1), "3");
}
