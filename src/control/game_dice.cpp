// SPDX-License-Identifier: GPL-3.0-or-later
// The game's dice: the roll, each side's dice figures and the tallies it is counted into, and the
// Player's dice spoken.
#include <functional>
#include <optional>
#include <utility>

#include "control/game.h"
#include "control/roll_dice.h"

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

} // namespace dv
