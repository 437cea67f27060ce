// SPDX-License-Identifier: GPL-3.0-or-later
// The headless game driven by a random player who gives every command at every moment: board
// clicks on every slot with every button, the cube, the dice, Play, Undo, Move, Double, Stop,
// Concede, End game, Load and Save (positions and games), Exit and the panel's yes and no, at the
// top level and inside every wait of the game (the Computer's searches too, run at once or on a
// thread of their own). After every command and every move the game's
// own consistency check holds, the game always comes to rest, and every game stream it leaves
// behind plays through by the rules to its result. A few seeds run in the suite; the nightly
// soak (scripts/input-soak) runs many more.
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../support/stream_simulation.h"
#include "ai/computer_level.h"
#include "control/invariants.h"
#include "game_fixture.h"

namespace dv::test {

namespace {

class RandomPlayer : public GameFixture {
  protected:
    // Plays `commands` random commands with the generator seeded by seed; empty when every check
    // held, otherwise what failed and the last commands given.
    std::string Play(uint32_t seed, int commands) {
        random_.seed(seed);
        length_ = Chance(0.5) ? 3 : 5;
        voice_ = Chance(0.5);
        forced_ = Chance(0.5);
        autoPass_ = Chance(0.5);
        autostart_ = Chance(0.5);
        // The Computer at the Classic or the Strong level, its searches at once or on a thread
        // of their own as in the window.
        level_ = Chance(0.5) ? ComputerLevel::Classic : ComputerLevel::Strong;
        onThread_ = Chance(0.5);
        Prepare();
        for (int i = 0; i < commands && problem_.empty(); ++i) {
            if (!S().Match.GameInProgress && !S().Flags.MessageOpen && Chance(0.5))
                G().PlayClick(); // a player mostly plays
            else
                Give("");
            AfterStep("a command");
            for (int t = Pick(40); t > 0 && problem_.empty(); --t) {
                H().Tick();
                AfterStep("a tick");
            }
            if (Chance(0.3) && problem_.empty() && !H().Settle())
                Fail("the game did not come to rest");
            AfterStep("coming to rest");
        }
        if (problem_.empty() && !H().Settle()) Fail("the game did not come to rest");
        CheckFinishedStream();
        for (const char* name : {"Games/last.gam", "Games/last2.gam"}) {
            const std::string stream = Read(name);
            if (problem_.empty() && !stream.empty()) CheckStream(stream, true, name);
        }
        return problem_;
    }
    int FinishedStreams() const { return finished_; }

  private:
    // The game's settings and the checks hooked in, at the start and after each exit (after a
    // start from the files the match resumed keeps its own length).
    void Prepare(bool resumed = false) {
        GameState& s = S();
        TSettings& settings = Settings();
        settings.VoiceAlerts = voice_;
        settings.SoundFx = 1;
        settings.ForcedMoves = forced_;
        settings.AutoPassTurn = autoPass_;
        settings.LogFile = 1;
        settings.DoublingCube = 1;
        settings.SavedDoublingCube = 1;
        settings.GameAutostart = autostart_;
        if (!resumed || !s.Match.MatchInProgress) s.Match.MatchLength = length_;
        settings.ComputerLevel = static_cast<uint8_t>(level_);
        H().Waiter.WorkOnThread = onThread_;
        H().View.Keep = false;
        H().Sound.Keep = false;
        G().OnExit = [this] { exited_ = true; };
        H().Dialogs.OnRequest = [this](const FileDialogRequest& r) { return Answer(r); };
        G().AfterEveryMove = [this](const GameState& state) { Check(state, "a move"); };
        H().Waiter.OnMessages = [this] {
            CheckReplayedCubePanel();
            if (problem_.empty() && Chance(0.3)) Give("inside a wait: ");
        };
    }

    // After each step at the top level: the checks, and an exit ends the program, which starts
    // again on its data folder (the game under way left unfinished).
    void AfterStep(const char* after) {
        Check(S(), after);
        CheckFinishedStream();
        if (!exited_ || !problem_.empty()) return;
        exited_ = false;
        // Half the time the program starts again as it does, from its files: the settings, the
        // records, the unfinished match and its resume panel.
        const bool asTheProgram = Chance(0.5);
        if (asTheProgram) { // the window's exit: the resume data and the settings kept
            G().PrepareExit();
            G().WriteAtExit();
        }
        Note(asTheProgram ? "(the program ends and starts again from its files)"
                          : "(the program ends and starts again)");
        const std::string stream = Read("Games/dvn.gam");
        if (matchGame_ && !stream.empty() && stream != checked_)
            CheckStream(stream, false, "dvn.gam at exit");
        matchGame_ = asTheProgram && S().Match.MatchInProgress;
        Restart(asTheProgram);
        Prepare(asTheProgram);
        Check(S(), "the start");
    }

    // A replayed double or take shows its panel for its 1500 ms and closes it, whatever is
    // pressed meanwhile; the clock is the game's own.
    void CheckReplayedCubePanel() {
        const GameState& s = S();
        const bool open = s.Flags.MessageOpen && s.Flags.MessageCode == PanelCode::ReplayNotice &&
                          s.OpenPanel.Buttons == PanelButtons::None;
        const int64_t now = H().Clock.Now().ToMilliseconds();
        if (!open) {
            cubePanelSince_ = -1;
            return;
        }
        if (cubePanelSince_ < 0) {
            cubePanelSince_ = now;
            ++cubePanels_;
        }
        if (now - cubePanelSince_ > static_cast<int>(Pause::ReplayCubeShown))
            Fail("a replayed cube panel stayed open past its " +
                 std::to_string(static_cast<int>(Pause::ReplayCubeShown)) + " ms");
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void Note(const std::string& what) {
        log_.push_back(what);
        if (log_.size() > 40) log_.erase(log_.begin());
    }

    void Fail(const std::string& what) {
        if (!problem_.empty()) return;
        std::ostringstream text;
        text << what << "\nlast commands:";
        for (const std::string& line : log_)
            text << "\n  " << line;
        problem_ = text.str();
    }

    // The flags always; the board while a game runs (a game lost by a drop or a resignation
    // keeps pip counts that name the loser).
    void Check(const GameState& state, const char* after) {
        std::string problem = CheckControllerFlags(state.Flags);
        // A panel without buttons (a replayed double or take) lives inside its own command.
        if (problem.empty() && state.Flags.MessageOpen &&
            state.OpenPanel.Buttons == PanelButtons::None)
            problem = "a panel without buttons is still open";
        // A replay shows no dice before its first roll.
        const bool dice = state.Board.Dice1 != 0 || !state.Flags.ReplayActive;
        if (problem.empty() && state.Match.GameInProgress && dice)
            problem = CheckGameInvariants(state);
        if (!problem.empty()) Fail(std::string("after ") + after + ": " + problem);
    }

    void CheckStream(const std::string& stream, bool finished, const std::string& name) {
        const StreamSimulation sim = SimulateStream(stream, finished);
        if (!sim.Problem.empty()) Fail(name + ": " + sim.Problem + "\n" + stream);
    }

    // A game over: the stream of the game just finished plays through to its result.
    void CheckFinishedStream() {
        // Only a match game writes a stream; a position's game outside a match writes none.
        if (S().Match.GameInProgress)
            matchGame_ = S().Match.MatchInProgress && !S().Flags.ReplayActive;
        if (!matchGame_) return;
        if (!S().Flags.MessageOpen || S().Flags.MessageCode != PanelCode::GameOver) return;
        const std::string stream = Read("Games/dvn.gam");
        if (stream.empty() || stream == checked_) return;
        checked_ = stream;
        ++finished_;
        CheckStream(stream, true, "dvn.gam");
    }

    // A dialog's answer: cancel, or a file of the data folder for its kind (a position, a game
    // saved or a game's stream to replay).
    FileDialogAnswer Answer(const FileDialogRequest& request) {
        if (Chance(0.3)) return {};
        if (request.DefaultExtension == "sav") return {true, Folder() / "position.sav", 1};
        if (request.ConfirmOverwrite) return {true, Folder() / "saved.gam", 1};
        if (Chance(0.3)) return {true, CubeReplay(), 1};
        return {true, Chance(0.5) ? Folder() / "saved.gam" : Folder() / "Games" / "last.gam", 1};
    }

    // A game to replay with doubles both ways, taken and dropped.
    std::filesystem::path CubeReplay() {
        const std::filesystem::path file = Folder() / "cube.gam";
        if (!std::filesystem::exists(file))
            WriteFileAtomically(file, "Player turn\r\nDice 3:1\r\nMoves 17-3, 19-1\r\n"
                                      "Player doubles, accepted\r\nComputer turn\r\n"
                                      "Dice 6:5\r\nMoves 24-6, 18-5\r\n"
                                      "Computer doubles, accepted\r\nPlayer turn\r\n"
                                      "Dice 4:2\r\nMoves 17-4, 19-2\r\n"
                                      "Player doubles, denied\r\nPlayer wins 4\r\n");
        return file;
    }

    void Give(const std::string& where) {
        Game& g = G();
        switch (Pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: {
            BoardHit hit;
            hit.Slot = Pick(26);
            hit.OnCube = Chance(0.1);
            hit.Die = Chance(0.1) ? 1 + Pick(2) : 0;
            const int button = Pick(3);
            Note(where + "click slot " + std::to_string(hit.Slot) + " button " +
                 std::to_string(button) + (hit.OnCube ? " cube" : "") +
                 (hit.Die ? " die " + std::to_string(hit.Die) : ""));
            return g.BoardClicked(button, hit);
        }
        case 5:
            Note(where + "Play");
            return g.PlayClick();
        case 6:
            Note(where + "Undo");
            return g.UndoPlayerMoves();
        case 7:
            Note(where + "Move");
            return g.MoveClick();
        case 8:
            Note(where + "Double");
            return g.DoubleKey();
        case 9:
            Note(where + "Stop");
            return g.StopClick();
        case 10:
            Note(where + "Concede");
            return g.ConcedeKey();
        case 11:
            Note(where + "End game");
            return g.EndGameClick();
        case 12:
        case 13:
            Note(where + "Yes");
            return g.PanelYesClick();
        case 14:
            Note(where + "No");
            return g.PanelNoClick();
        case 15:
            Note(where + "Save position");
            return g.SavePosition();
        case 16:
            Note(where + "Load position");
            return g.LoadPosition();
        case 17:
            Note(where + "Save game");
            return g.SaveGameOrMatch();
        case 18:
            Note(where + "Replay");
            return g.LoadGameForReplay();
        default:
            if (Chance(0.8)) return Give(where); // an exit now and then
            Note(where + "Exit");
            return g.ExitClick();
        }
    }

    std::mt19937 random_;
    std::vector<std::string> log_;
    std::string problem_;
    std::string checked_;
    bool exited_ = false;
    int finished_ = 0;   // finished games whose stream was played through
    int cubePanels_ = 0; // replayed cube panels seen inside waits
    int64_t cubePanelSince_ = -1;
    bool matchGame_ = false; // the game running (or the last one) is a game of a match
    uint8_t length_ = 3, voice_ = 0, forced_ = 0, autoPass_ = 0, autostart_ = 0;
    ComputerLevel level_ = ComputerLevel::Classic;
    bool onThread_ = false;
};

class RandomInput : public RandomPlayer, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RandomInput, EveryCommandInsideEveryWaitLeavesASoundGameAndTrueRecords) {
    EXPECT_EQ(Play(GetParam(), 1500), "") << "seed " << GetParam();
    EXPECT_GT(FinishedStreams(), 0) << "no game came to its end";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Values(1u, 2u, 3u, 4u));

// The nightly soak: DORVANTA_INPUT_SOAK=N plays N more seeds (scripts/input-soak).
using RandomInputSoak = RandomPlayer;

TEST_F(RandomInputSoak, ManySeeds) {
    const char* seeds = std::getenv("DORVANTA_INPUT_SOAK");
    if (!seeds) GTEST_SKIP() << "set DORVANTA_INPUT_SOAK=N to play N seeds";
    const uint32_t n = static_cast<uint32_t>(std::strtoul(seeds, nullptr, 10));
    for (uint32_t seed = 1000; seed < 1000 + n; ++seed) {
        Restart();
        ASSERT_EQ(Play(seed, 3000), "") << "seed " << seed;
    }
}

} // namespace

} // namespace dv::test
