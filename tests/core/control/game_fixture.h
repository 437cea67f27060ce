#pragma once
// A fresh game on the headless ports in a temporary data folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "control/headless_game.h"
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
        folder_ = base / ("dv_game_" + std::to_string(::getpid()) + "_" +
                          std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        DataPaths{folder_, folder_}.EnsureFolders();
        h_ = std::make_unique<HeadlessGame>(folder_, 12345);
        GameState& s = h_->G.S;
        s.Settings.VoiceAlerts = 0;
        s.Settings.SoundFx = 1;
    }
    ~GameFixture() override {
        h_.reset();
        std::filesystem::remove_all(folder_);
    }

    HeadlessGame& H() { return *h_; }
    Game& G() { return h_->G; }
    GameState& S() { return h_->G.S; }
    std::string Read(const std::string& relative) {
        std::string text;
        ReadWholeFile(folder_ / relative, text);
        return text;
    }
    const std::filesystem::path& Folder() const { return folder_; }

    // Play, then "End game", until the result panel shows.
    void PlayGameToTheEnd() {
        G().PlayClick();
        ASSERT_TRUE(H().Settle());
        if (!S().Flags.MessageOpen) {
            G().EndGameClick();
            ASSERT_TRUE(H().Settle());
        }
        ASSERT_TRUE(S().Flags.MessageOpen);
        ASSERT_EQ(S().Flags.MessageCode, 8);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<HeadlessGame> h_;
};

}  // namespace dv::test
