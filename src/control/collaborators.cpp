// SPDX-License-Identifier: GPL-3.0-or-later
// Where the turn controller meets the rest of the program: the dice, the Computer's choices and
// cube judgement, the players file, the history and the statistics.
#include "ai/built_in_network.h"
#include "ai/cube_decisions.h"
#include "ai/neural_computer.h"
#include "ai/play_choice.h"
#include "control/computer_levels.h"
#include "control/game.h"
#include "control/game_result.h"
#include "control/invariants.h"
#include "control/match_rules.h"
#include "control/roll_dice.h"
#include "records/file_store.h"
#include "records/history.h"
#include "records/match_lengths.h"
#include "records/players.h"
#include "records/resume_text.h"
#include "records/statistics.h"

namespace dv {

namespace {

// What a roll asks of the game: forget the die choice, store the resume data, show the wait
// cursor while the remote service answers.
class GameRollHooks : public RollHooks {
  public:
    GameRollHooks(GameState& s, BoardView& view, std::function<void()> storeResume)
        : s_(s), view_(view), storeResume_(std::move(storeResume)) {}
    void ClearDieChoice() override {
        s_.Input.SelectedDie = 0;
        s_.Input.DieSelected = false;
        s_.Input.DiceShown = false;
    }
    void StoreResumeData() override { storeResume_(); }
    void ShowWaiting(bool waiting) override { view_.ShowWaitCursor(waiting); }

  private:
    GameState& s_;
    BoardView& view_;
    std::function<void()> storeResume_;
};

} // namespace

void Game::RollTheDice(bool withSound, bool opening) {
    S.Input.TutorQuiet = false;
    GameRollHooks hooks(S, ports_.View, [this] {
        MarkRecords();
        StoreResumeData();
    });
    RollContext c{S.Board,      S.Match, settings_.Values(), S.Snapshot,   S.PlayerPlay,
                  S.Flags.Busy, S.Dice,  ports_.Http,        ports_.Sound, hooks};
    RollDice(c, withSound, opening);
}

void Game::CountTheRoll() {
    const bool player = S.Match.PlayerTurn;
    const uint16_t n = ++(player ? S.PlayerRolls : S.ComputerRolls);
    CountRoll(player ? S.PlayerDice : S.ComputerDice, n, S.Board.Dice1, S.Board.Dice2);
    tallies_.CountRoll(S.Board.Dice1, S.Board.Dice2);
}

void Game::SpeakPlayerDice() {
    if (SpeaksPlayerDice(settings_.Values())) S.Voice.Start(S.Board.Dice1, S.Board.Dice2);
}

void Game::SpokenDiceTick() {
    // Voice alerts were checked when the announcement began.
    if (const std::optional<SoundClip> clip = S.Voice.Tick()) ports_.Sound.Start(*clip);
}

void Game::NotePips() {
    NoteMaximumPips(S.PlayerDice, S.Board.PlayerPips);
    NoteMaximumPips(S.ComputerDice, S.Board.ComputerPips);
}

void Game::ClearMatchDiceFigures() {
    ClearMatchFigures(S.PlayerDice);
    ClearMatchFigures(S.ComputerDice);
    tallies_.StartMatch();
}

void Game::ResetGameDiceFigures() {
    ResetGameFigures(S.PlayerDice);
    ResetGameFigures(S.ComputerDice);
}

void Game::SetMatchDiceFiguresToGame() {
    SetMatchFiguresToGame(S.PlayerDice);
    SetMatchFiguresToGame(S.ComputerDice);
}

void Game::AddGameToMatchDiceFigures() {
    AddGameToMatchFigures(S.PlayerDice, S.Match.GameNumber);
    AddGameToMatchFigures(S.ComputerDice, S.Match.GameNumber);
}

void Game::LoadRecords() {
    const std::filesystem::path& folder = ports_.Paths.DataFolder;
    statistics_.Load();
    tallies_.Load(folder);
    NoteSaved(players_.Load(S.Profile, S.Match, gridRandom_), std::string(PlayersFileName));
    history_.Load();
    std::string lengths;
    if (!ReadWholeFile(folder / MatchLengthsFileName, lengths, 1 << 16) ||
        !ReadMatchLengths(lengths, matchLengths_))
        matchLengths_.clear();
    FinishInterruptedGameEnd();
}

void Game::ClearResumeData() {
    S.Profile.ResumeData.clear();
    StorePlayers();
}

bool Game::StorePlayers() {
    // The score of a match that is over stays on the score bar until its panel is answered,
    // but is never kept: the next start begins a new match.
    TMatchState kept = S.Match;
    if (MatchIsOver(kept)) {
        kept.PlayerScore = 0;
        kept.ComputerScore = 0;
    }
    // The match's length goes beside its resume data first, for the start that resumes it.
    const std::string& resume = S.Profile.ResumeData;
    if (!resume.empty() && kept.MatchLength >= 1 && kept.MatchLength <= LongestKeptMatch &&
        KeepMatchLength(matchLengths_, S.Profile.Name, resume, kept.MatchLength))
        WriteFileAtomically(ports_.Paths.File(MatchLengthsFileName),
                            MatchLengthsText(matchLengths_));
    const bool stored = players_.Store(S.Profile, kept, gridRandom_);
    NoteSaved(stored, std::string(PlayersFileName));
    return stored;
}

void Game::StoreStatistics() {
    NoteSaved(statistics_.Store(), std::string(StatisticsFileName));
    NoteSaved(tallies_.Store(ports_.Paths.DataFolder), std::string(DiceTallyFileName));
}

void Game::NoteSaved(bool saved, const std::string& fileName, const std::filesystem::path& folder) {
    const std::filesystem::path& in = folder.empty() ? ports_.Paths.DataFolder : folder;
    const std::string key = (in / fileName).string();
    if (saved) {
        unsaved_.erase(key);
        return;
    }
    if (!unsaved_.insert(key).second) return;
    ports_.Dialogs.ReportFailure("Dorvanta could not save \"" + fileName + "\" in " + in.string() +
                                 ". " + FileFailureText(LastFileFailure()) +
                                 " The game goes on, and the file keeps what was saved before.");
}

THistoryEntry Game::FinishedMatchEntry() {
    const TDateTime now = ports_.Time.Now();
    THistoryEntry entry;
    entry.Name = S.Profile.Name;
    entry.PlayerScore = S.Match.PlayerScore;
    entry.ComputerScore = S.Match.ComputerScore;
    entry.MatchLength = S.Match.MatchLength;
    entry.End = now;
    entry.DurationMs = now.ToMilliseconds() - S.MatchStartTime.ToMilliseconds();
    entry.Rating = S.Profile.Rating;
    entry.Experience = S.Profile.Experience;
    return entry;
}

NeuralComputer* Game::NeuralAtLevel() {
    if (!IsNeuralLevel(LevelOf(settings_.Values()))) return nullptr;
    const TNeuralWeights* w = SharedNetworks();
    if (!w) return nullptr;
    if (!neural_) neural_ = std::make_unique<NeuralComputer>(*w, seed_);
    return neural_.get();
}

bool Game::ComputerMayDoubleNow() {
    if (!ComputerMayDouble(S.Match, settings_.Values(), S.Flags.AutoFinish)) return false;
    const TBoardState board = S.Board;
    if (NeuralComputer* n = NeuralAtLevel()) {
        const TCubeSituation cube = CubeSituationFor(S.Match, settings_.Values(), ComputerSide);
        const ComputerLevel level = LevelOf(settings_.Values());
        return Think([&] { return n->Doubles(*plays_, board, ComputerSide, cube, level); });
    }
    return Think([&board] {
        TCubeEstimate e;
        return ComputerOffersDouble(board, e);
    });
}

bool Game::ComputerTakesNow() {
    const TBoardState board = S.Board;
    if (NeuralComputer* n = NeuralAtLevel()) {
        const TCubeSituation cube = CubeSituationFor(S.Match, settings_.Values(), ComputerSide);
        const ComputerLevel level = LevelOf(settings_.Values());
        return Think([&] { return n->Takes(*plays_, board, ComputerSide, cube, level); });
    }
    return Think([&board] {
        TCubeEstimate e;
        return ComputerTakes(board, e);
    });
}

bool Game::ComputerResignsNow() {
    const ControllerFlags& f = S.Flags;
    const bool displayBusy = f.ReplayActive || f.Drawing || f.Animating || f.MessageOpen;
    if (displayBusy || !S.Match.GameInProgress) return false;
    // After the Player declined one, only a greater kind.
    const uint8_t kind = ComputerResignationKind();
    if (kind <= S.Match.ComputerResignDeclined) return false;
    NeuralComputer* n = NeuralAtLevel();
    if (!n) return ComputerWouldResign(S.Board, S.Match, false);
    const TBoardState board = S.Board;
    const TCubeSituation cube = CubeSituationFor(S.Match, settings_.Values(), ComputerSide);
    const ComputerLevel level = LevelOf(settings_.Values());
    // Asked once the Computer has played: the Player is on roll.
    return Think(
        [&] { return n->Resigns(*plays_, board, ComputerSide, false, cube, kind, level); });
}

TMatchContext Game::MatchContext() const {
    TMatchContext c;
    c.MatchLength = static_cast<int>(S.Match.MatchLength);
    c.PlayerScore = static_cast<int>(S.Match.PlayerScore);
    c.ComputerScore = static_cast<int>(S.Match.ComputerScore);
    c.CubeValue = S.Match.CubeValue;
    c.CubeOwner = S.Match.CubeOwner;
    c.DoublingCube = settings_.Values().DoublingCube;
    c.JacobyRule = settings_.Values().JacobyRule;
    c.MatchInProgress = S.Match.MatchInProgress;
    return c;
}

TPlay Game::SearchPlay(uint8_t side) {
    const TTurnSnapshot snap = S.Snapshot;
    if (NeuralComputer* n = NeuralAtLevel()) {
        TBoardState board;
        SnapshotPosition(snap, board);
        const TCubeSituation cube = CubeSituationFor(S.Match, settings_.Values(), side);
        const ComputerLevel level = LevelOf(settings_.Values());
        TPlay play = Think([&] {
            return n->ChoosePlay(*plays_, board, snap.SnapDice1, snap.SnapDice2, side, cube, level);
        });
        if (side == ComputerSide) ArrangeComputerPlay(play, board.ComputerBar);
        return play;
    }
    const TMatchContext match = MatchContext();
    const TRollCounts rolls{S.PlayerRolls, S.ComputerRolls};
    Random general = S.Dice.General; // the search's draws, kept after it
    const Random100 random = [&general] { return static_cast<int>(general.Integer(100)); };
    const TPlay play = Think([&] {
        return side == ComputerSide ? dv::ChooseComputerPlay(*plays_, snap, match, rolls, random)
                                    : dv::ChoosePlayerPlay(*plays_, snap, match, rolls, random);
    });
    S.Dice.General = general;
    return play;
}

bool Game::ChooseComputerPlay() {
    S.ChosenPlay = SearchPlay(ComputerSide);
    return !PlayIsEmpty(S.ChosenPlay);
}

bool Game::ChoosePlayerPlay() {
    S.PlayerPlay = SearchPlay(PlayerSide);
    return !PlayIsEmpty(S.PlayerPlay);
}

void Game::AfterMove() {
    ++S.MovesMade;
#ifndef NDEBUG
    AssertGameInvariants(S); // a debug build stops at the first move that leaves a fault
#endif
    if (AfterEveryMove) AfterEveryMove(S);
}

} // namespace dv
