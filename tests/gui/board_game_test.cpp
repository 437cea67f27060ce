// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "control/game.h"
#include "control/headless_game.h"
#include "control/state_for_setup.h"
#include "presentation/qt_board_view.h"

using namespace dv;

namespace {

// The real turn controller on the real board (offscreen), with waits that take no time.
class BoardGame : public ::testing::Test {
  protected:
    BoardGame() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("dv_board_game_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        DataPaths{folder_, folder_}.EnsureFolders();
        game_ = std::make_unique<Game>(GamePorts{view_, sounds_, waiter_, clock_, dialogs_, http_,
                                                 DataPaths{folder_, folder_}},
                                       777);
    }
    ~BoardGame() override {
        game_.reset();
        std::filesystem::remove_all(folder_);
    }
    // One 50 ms step of the event loop, as the window runs it.
    void Tick() {
        ++ticks_;
        while (game_->IdleWorkPending())
            game_->LandGlideAndCloseQueue();
        game_->GameTimerTick();
        if (ticks_ % 4 == 0) game_->EndGameTick();
        clock_.Advance(50);
    }

    std::filesystem::path folder_;
    ManualClock clock_;
    HeadlessWaiter waiter_{clock_};
    QtBoardView view_{waiter_};
    RecordingSounds sounds_;
    ScriptedFileDialogs dialogs_;
    NoHttp http_;
    std::unique_ptr<Game> game_;
    int64_t ticks_ = 0;
};

} // namespace

TEST_F(BoardGame, EndGameRunsToTheEndWithSpritesFollowingTheModel) {
    for (int board : {5, 8}) {
        GameState& s = StateForSetup(*game_);
        TSettings& settings = SettingsForSetup(*game_);
        settings.Board = static_cast<uint8_t>(board);
        settings.CheckerSpeed = 1; // fast
        settings.VoiceAlerts = 0;
        view_.ApplyBoardType();
        int landings = 0, mismatches = 0;
        view_.Glide().OnFrame = [&](int k) {
            if (k <= view_.Glide().Plan().Steps) return;
            ++landings;
            if (!view_.Scene().SpritesMatchModel()) ++mismatches;
        };
        game_->PlayClick();
        for (int i = 0; i < 2000 && !s.Flags.MessageOpen && !s.Match.GameInProgress; ++i)
            Tick();
        for (int i = 0; i < 200 && !s.Flags.MessageOpen; ++i)
            Tick();
        if (!s.Flags.MessageOpen) game_->EndGameClick();
        for (int i = 0; i < 200000 && !s.Flags.MessageOpen; ++i)
            Tick();
        ASSERT_TRUE(s.Flags.MessageOpen);
        EXPECT_EQ(s.Flags.MessageCode, dv::PanelCode::GameOver); // the result panel
        EXPECT_GT(landings, 15);
        EXPECT_EQ(mismatches, 0);
        EXPECT_TRUE(view_.Scene().SpritesMatchModel());
        EXPECT_TRUE(view_.PanelOpen());
        game_->PanelYesClick();
        EXPECT_FALSE(view_.PanelOpen());
    }
}

TEST_F(BoardGame, UsedDiceOfADoubleDimOnTheBoard) {
    GameState& s = StateForSetup(*game_);
    s.Match.GameInProgress = 1;
    s.Match.PlayerTurn = 1;
    SetInitialPosition(s.Board);
    s.Board.Dice1 = s.Board.Dice2 = 3;
    SetDiceLeft(s.Board);
    view_.RedrawBoard(true);
    for (int move = 1; move <= 2; ++move) {
        game_->PlayerMove(17, LeftButton);
        while (game_->IdleWorkPending())
            game_->LandGlideAndCloseQueue();
    }
    EXPECT_EQ(view_.Surface().Alpha(PlayerDiceLayer), 128);
    EXPECT_EQ(view_.Surface().Alpha(PlayerDiceLayer + 1), 255);
    EXPECT_EQ(s.Board.PointCount[20], 2);
    EXPECT_TRUE(view_.Scene().SpritesMatchModel());
}
