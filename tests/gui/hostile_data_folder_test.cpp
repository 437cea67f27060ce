// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game started (offscreen) on a data folder where the files of a previous session
// have been damaged in each way a disk or a hand can damage them: it starts, enters the board,
// plays a game to its end, leaves the files that were sound as they were, and tells the Player
// when a file cannot be saved.
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../core/support/damaged_file.h"
#include "app/game_windows.h"
#include "control/headless_game.h"
#include "control/settings_file.h"
#include "control/state_for_setup.h"
#include "platform/display_checks.h"
#include "platform/game_message_box.h"
#include "records/position_file.h"
#include "records/statistics.h"

using namespace dv;
using dv::test::Damage;

namespace {

namespace fs = std::filesystem;

// Which files a case damages; the others keep what the previous session left.
enum class Group { SettingsPlayersAndTheRest, StatisticsAndHistory };

struct Case {
    Damage damage;
    Group group;
};

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (Damage d : test::AllDamages)
        for (Group g : {Group::SettingsPlayersAndTheRest, Group::StatisticsAndHistory})
            cases.push_back({d, g});
    return cases;
}

// Answers every message box that opens (a failed save) and keeps its text.
class MessageBoxCloser {
  public:
    MessageBoxCloser() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<GameMessageBox*>(QApplication::activeModalWidget())) {
                Texts.push_back(box->Text()->text().toStdString());
                box->accept();
            }
        });
        timer_.start();
    }
    std::vector<std::string> Texts;

  private:
    QTimer timer_;
};

class HostileDataFolder : public ::testing::TestWithParam<Case> {
  protected:
    HostileDataFolder() : folder_(dir_.path().toStdString()) {
        DataPaths{folder_, folder_}.EnsureFolders();
        LeaveAPreviousSession();
    }

    // A match played, the settings, a playlist, the dice table and a position from the editor,
    // as a player's earlier session leaves them.
    void LeaveAPreviousSession() {
        HeadlessGame h(folder_, 99);
        h.G.LoadRecords();
        StateForSetup(h.G).Match.MatchLength = 1;
        h.G.PlayClick();
        ASSERT_TRUE(h.Settle());
        if (!h.G.State().Flags.MessageOpen) {
            h.G.EndGameClick();
            ASSERT_TRUE(h.Settle());
        }
        ASSERT_EQ(h.G.State().Flags.MessageCode, dv::PanelCode::GameOver);
        h.G.PanelYesClick();
        ASSERT_TRUE(h.Settle());
        TSettings settings;
        uint32_t length = 0;
        ReadSettings(folder_, settings, length);
        settings.Board = 2;
        ASSERT_TRUE(WriteSettings(folder_, settings, 3));
        sound_["history2.txt"] = test::FileBytes(folder_ / "history.txt");
        sound_["mlist.txt"] = "/music/one.mp3\r\n/music/two.mp3\r\n";
        sound_["rnd.bin"] = std::string(30000, '\x2a');
        sound_["Saved/current_position.sav"] = PositionBytes(h.G.State().Snapshot, false, 0, 0);
        sound_["dvn1.txt"] = "";
        sound_["dvn2.txt"] = "";
        for (const auto& [name, bytes] : sound_)
            test::WriteBytes(folder_ / name, bytes);
        for (const char* name : {"users.txt", "history.txt", "stati.dat", "dorva.dat"})
            sound_[name] = test::FileBytes(folder_ / name);
    }

    std::vector<std::string> Damaged() const {
        if (GetParam().group == Group::StatisticsAndHistory) return {"stati.dat", "history.txt"};
        return {"dorva.dat", "users.txt", "history2.txt",
                "mlist.txt", "rnd.bin",   "Saved/current_position.sav",
                "dvn1.txt",  "dvn2.txt"};
    }
    std::vector<std::string> Sound() const {
        if (GetParam().group == Group::StatisticsAndHistory) return {"dorva.dat"};
        return {"stati.dat", "history.txt"};
    }

    QTemporaryDir dir_;
    fs::path folder_;
    std::map<std::string, std::string> sound_;
};

TEST_P(HostileDataFolder, TheGameStartsPlaysAndKeepsWhatWasSound) {
    for (const std::string& name : Damaged())
        if (!test::MakeDamagedFile(folder_ / name, GetParam().damage, sound_[name]))
            GTEST_SKIP() << "this damage cannot be made here";

    // A marker of any kind counts as "Don't show me again.": no question is asked.
    int asked = 0;
    const QString refused =
        CheckDisplay(DisplayInfo{32, 800, 600, 120}, QString::fromStdString(folder_.string()),
                     [&](const QString&) {
                         ++asked;
                         return Answer{};
                     });
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_EQ(asked, 0);

    MessageBoxCloser closer;
    GameWindows game(DataPaths{folder_, folder_}, 4711);
    game.Wait().TimeScale = 0;
    GameState& s = StateForSetup(game.G());
    TSettings& settings = SettingsForSetup(game.G());
    game.Start();
    settings.VoiceAlerts = 0;
    settings.SoundFx = 0;
    settings.CheckerSpeed = 0;
    s.Match.MatchLength = 1;
    game.Main().EnterBoard();
    game.Main().Pump();

    // The sound files are as the previous session left them (the players file is written
    // again at start-up, with new check values: its player is the same).
    for (const std::string& name : Sound())
        EXPECT_EQ(test::FileBytes(folder_ / name), sound_[name]) << name;
    if (GetParam().group == Group::StatisticsAndHistory) {
        EXPECT_EQ(s.Profile.Experience, 1u);
        EXPECT_EQ(settings.Board, 2);
    } else {
        EXPECT_EQ(game.G().Statistics().Counters().GamesPlayed, 1);
        EXPECT_EQ(game.G().History().Grid().Cell(3, 1), "1");
    }

    // A game from Play to the acknowledged result, the timers driven as the window drives
    // them; a refused hand-over leaves the board waiting for Play.
    const int gamesBefore = game.G().Statistics().Counters().GamesPlayed;
    if (!s.Match.GameInProgress) game.G().PlayClick();
    for (int tick = 0; tick < 200000 && !s.Flags.MessageOpen; ++tick) {
        if (tick % 100 == 99 && !s.Flags.EndGameTimerOn) game.G().EndGameClick();
        game.Main().Pump();
        game.G().GameTimerTick();
        if (tick % 4 == 0) game.G().EndGameTick();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(s.Flags.MessageOpen);
    if (s.Flags.MessageCode == dv::PanelCode::ComputerResigns) { // accepted, as by default
        game.G().PanelYesClick();
        game.Main().Pump();
    }
    ASSERT_EQ(s.Flags.MessageCode, dv::PanelCode::GameOver);
    game.G().PanelYesClick();
    game.Main().Pump();
    // A game from the editor's position is outside any match and is not counted.
    if (GetParam().group == Group::SettingsPlayersAndTheRest) {
        const bool counted = GetParam().damage != Damage::Huge;
        EXPECT_EQ(game.G().Statistics().Counters().GamesPlayed, gamesBefore + (counted ? 1 : 0));
    }

    // A folder in the players file's place stops its saves; the Player is told.
    if (GetParam().damage == Damage::Directory &&
        GetParam().group == Group::SettingsPlayersAndTheRest) {
        ASSERT_FALSE(closer.Texts.empty());
        EXPECT_NE(closer.Texts[0].find("could not save"), std::string::npos) << closer.Texts[0];
    } else if (GetParam().damage != Damage::Directory) {
        EXPECT_EQ(closer.Texts.size(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, HostileDataFolder, ::testing::ValuesIn(AllCases()),
                         [](const auto& tested) {
                             return std::string(test::DamageName(tested.param.damage)) +
                                    (tested.param.group == Group::StatisticsAndHistory
                                         ? "_StatisticsAndHistory"
                                         : "_SettingsPlayersAndTheRest");
                         });

} // namespace
