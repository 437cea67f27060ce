// SPDX-License-Identifier: GPL-3.0-or-later
// The title bar's text says what is being played: the match with its length and whether it is
// rated, a position played outside any match, or a replay; and the Computer's level. After "Match
// over" the window shows the title of the next match at once.
#include "ai/computer_level.h"
#include "game_window_fixture.h"
#include "presentation/main_window.h"
#include "records/position_file.h"

using namespace dv;
using namespace dv::test;

namespace {

struct TitleCase {
    const char* Name;
    bool Match, Game, Replay, Rated;
    const char* Text;
    ComputerLevel Level = ComputerLevel::Classic;
};

class TitleBar : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleBar, SaysWhatIsPlayed) {
    const TitleCase& c = GetParam();
    GameState s;
    s.Match.MatchLength = 5;
    s.Match.MatchInProgress = c.Match;
    s.Match.GameInProgress = c.Game;
    s.Flags.ReplayActive = c.Replay;
    TSettings settings;
    settings.RatedMatches = c.Rated;
    settings.ComputerLevel = static_cast<uint8_t>(c.Level);
    EXPECT_EQ(TitleBarText(s, settings).toStdString(), c.Text);
}

const TitleCase kTitles[] = {
    {"MatchGame", true, true, false, true, "5-point match, rated, Computer: Classic"},
    {"UnratedMatch", true, true, false, false, "5-point match, not rated, Computer: Classic"},
    {"BetweenMatches", false, false, false, true, "5-point match, rated, Computer: Classic"},
    {"PositionOutsideAMatch", false, true, false, true,
     "Outside a match, not rated, Computer: Classic"},
    {"Replay", false, true, true, true, "Replay of a recorded game"},
    {"AtMaster", true, true, false, true, "5-point match, rated, Computer: Master",
     ComputerLevel::Master},
    {"AtBeginner", false, true, false, true, "Outside a match, not rated, Computer: Beginner",
     ComputerLevel::Beginner},
};

INSTANTIATE_TEST_SUITE_P(Cases, TitleBar, ::testing::ValuesIn(kTitles),
                         [](const auto& tested) { return std::string(tested.param.Name); });

class TitleBarInTheWindow : public GameWindowFixture {};

TEST_F(TitleBarInTheWindow, FollowsAPositionGameAndItsEnd) {
    Open([](GameState& s, TSettings& settings) {
        settings.Windowed = 1;
        settings.ShowTitleBar = 1;
        settings.Board = 0; // a 3D board: the bar shows in a window too
        settings.RatedMatches = 1;
        s.Match.MatchLength = 5;
    });
    EnterBoard();
    EXPECT_EQ(Main().TitleBarShown().toStdString(), "5-point match, rated, Computer: Classic");
    // A position of the Player's, played outside a match.
    const std::filesystem::path file = Paths().Saved() / "p.sav";
    TTurnSnapshot snap;
    TMainBoard b;
    SetInitialPosition(b);
    TakeSnapshot(snap, b, 1, 1, 0, 0);
    snap.SnapDice1 = 3;
    snap.SnapDice2 = 1;
    ASSERT_TRUE(WritePositionFile(file, snap, false, S().Match));
    ASSERT_TRUE(G().PlayPositionFile(file));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Main().TitleBarShown().toStdString(),
              "Outside a match, not rated, Computer: Classic");
    Char('p'); // resign: the position's game is over
    Yes();
    EXPECT_EQ(Main().TitleBarShown().toStdString(), "5-point match, rated, Computer: Classic");
}

} // namespace
