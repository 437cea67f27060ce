// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh game on the headless ports in a temporary data folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "../../support/test_position.h"
#include "control/headless_game.h"
#include "control/state_for_setup.h"
#include "records/file_store.h"

namespace dv::test {

class GameFixture : public ::testing::Test {
  protected:
    GameFixture() {
        static std::atomic<int> counter{0};
        // Every roll of a match saves the players file: a memory-backed folder keeps that fast.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) && ::access("/dev/shm", W_OK) == 0
                ? shm
                : std::filesystem::temp_directory_path();
        folder_ =
            base / ("dv_game_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        DataPaths{folder_, folder_}.EnsureFolders();
        Restart();
    }
    ~GameFixture() override {
        h_.reset();
        std::filesystem::remove_all(folder_);
    }

    // A fresh game on the data folder, as after a restart: it reads what start-up reads. With
    // asTheProgram it starts as the program does: the settings file, the records and the
    // unfinished match are read and the board is entered (the resume panel shows).
    void Restart(bool asTheProgram = false) {
        h_ = std::make_unique<HeadlessGame>(folder_, 12345);
        if (asTheProgram) {
            h_->G.LoadStoredData();
            h_->G.BoardEntered();
            return;
        }
        h_->G.LoadRecords();
        TSettings& s = SettingsForSetup(h_->G);
        s.VoiceAlerts = 0;
        s.SoundFx = 1;
        s.DoublingCube = 0;
        s.SavedDoublingCube = 0;
    }

    HeadlessGame& H() { return *h_; }
    Game& G() { return h_->G; }
    GameState& S() { return StateForSetup(h_->G); }
    TSettings& Settings() { return SettingsForSetup(h_->G); }
    std::string Read(const std::string& relative) {
        std::string text;
        ReadWholeFile(folder_ / relative, text);
        return text;
    }
    const std::filesystem::path& Folder() const { return folder_; }

    // A position in the middle of a game outside a match.
    using Position = dv::test::Position;
    void SetPosition(const Position& p) {
        PlacePosition(S().Board, p);
        S().Match.GameInProgress = 1;
    }
    // The dice of a side that has just rolled: the turn's snapshot is taken.
    void Rolled(int side, int d1, int d2) {
        TMainBoard& b = S().Board;
        S().Match.PlayerTurn = static_cast<uint8_t>(side);
        b.Dice1 = static_cast<uint8_t>(d1);
        b.Dice2 = static_cast<uint8_t>(d2);
        SetDiceLeft(b);
        TakeSnapshot(S().Snapshot, b, S().Match.CubeValue, S().Match.PlayerTurn,
                     S().Match.CubeOwner, Settings().DoublingCube);
        S().PlayerPlay = TPlay{};
        S().Input.DiceShown = true;
        Refresh();
    }
    void Refresh() { RecountBoard(S().Board); }
    int Slot(int point) { return DisplayOrder(point, Settings().FlipSides); }
    // A click on the board at a model point (0: off the points, 25: the bar), then the timers
    // run until the game waits again.
    void Click(int point, int button = LeftButton) {
        BoardHit hit;
        hit.Slot = point == 25 ? 25 : Slot(point);
        G().BoardClicked(button, hit);
        ASSERT_TRUE(H().Settle());
    }
    int Count(SoundClip clip) {
        int n = 0;
        for (const auto& c : H().Sound.Played)
            n += c == ClipName(clip);
        return n;
    }
    std::vector<std::string> Lines(const std::string& relative) {
        std::vector<std::string> lines;
        const std::string text = Read(relative);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    // A 5-point match with the cube in use, the Computer far ahead in a race: the Player plays
    // 2-1 and ends the turn, and the Computer doubles before its roll.
    void PlayUpToTheComputersDouble() {
        Settings().DoublingCube = 1;
        Settings().SavedDoublingCube = 1;
        S().Match.MatchLength = 5;
        S().Match.MatchInProgress = 1;
        S().Match.GameNumber = 1;
        SetPosition({{{13, 15}}, {{1, 5}, {2, 5}, {3, 5}}});
        Rolled(PlayerSide, 2, 1);
        Click(13);
        Click(13);
        Click(0);
    }

    // Play, then "End game", until the result panel shows.
    void PlayGameToTheEnd() {
        G().PlayClick();
        ASSERT_TRUE(H().Settle());
        if (!S().Flags.MessageOpen) {
            G().EndGameClick();
            ASSERT_TRUE(H().Settle());
        }
        ASSERT_TRUE(S().Flags.MessageOpen);
        ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<HeadlessGame> h_;
};

} // namespace dv::test
