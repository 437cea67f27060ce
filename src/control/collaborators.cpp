// Where the turn controller meets the rest of the program: the dice, the Computer's choices and
// cube judgement, the players file, the history and the statistics.
#include "ai/cube_decisions.h"
#include "control/game.h"

namespace dv {

void Game::RollTheDice(bool withSound, bool opening) {
    (void)opening;
    S.Input.SelectedDie = 0;
    S.Input.DieSelected = 0;
    S.Input.DiceShown = 0;
    auto next = [this] {
        random_ = random_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint8_t>((random_ >> 33) % 6 + 1);
    };
    S.Board.Dice1 = next();
    S.Board.Dice2 = next();
    SetDiceLeft(S.Board);
    if (S.Match.GameInProgress)
        TakeSnapshot(S.Snapshot, S.Board, S.Match.CubeValue, S.Match.PlayerTurn,
                     S.Match.CubeOwner, S.Settings.DoublingCube);
    if (S.Match.MatchInProgress) StoreResumeData();
    S.PlayerPlay = TPlay{};
    if (withSound) FxClip(S.Match.PlayerTurn ? "AudioPlayer8" : "AudioPlayer4");
}

void Game::CountTheRoll() { ++(S.Match.PlayerTurn ? S.PlayerRolls : S.ComputerRolls); }

void Game::NotePips() {}
void Game::ClearMatchDiceFigures() {}
void Game::ResetGameDiceFigures() {}
void Game::SetMatchDiceFiguresToGame() {}
void Game::AddGameToMatchDiceFigures() {}
void Game::SpeakPlayerDice() {}
void Game::StoreResumeData() {}
void Game::ClearResumeData() { S.Profile.ResumeData.clear(); }
void Game::StorePlayers() { p001(2); }
void Game::StoreStatistics() {}
void Game::AddHistoryRow() {}

bool Game::ComputerMayDoubleNow() {
    const TMatchState& m = S.Match;
    const TSettings& s = S.Settings;
    if (!s.DoublingCube || S.Flags.AutoFinish) return false;
    if (m.CubeValue != 1 && m.CubeOwner != 0) return false;
    if (m.CubeValue + m.ComputerScore >= m.MatchLength) return false;
    if (s.CrawfordRule && m.GameNumber == m.CrawfordGame) return false;
    TCubeEstimate e;
    return ComputerOffersDouble(S.Board, e);
}

bool Game::ComputerTakesNow() {
    TCubeEstimate e;
    return ComputerTakes(S.Board, e);
}

bool Game::ComputerResignsNow() {
    const TMainBoard& b = S.Board;
    const ControllerFlags& f = S.Flags;
    if (b.ComputerPips == 0 || f.ReplayActive || !S.Match.GameInProgress || f.Drawing ||
        f.Animating || f.MessageOpen)
        return false;
    int lowestPlayer = 25, highestComputer = b.ComputerBar ? 25 : 0;
    for (int p = 1; p <= 24; ++p)
        if (b.PlayerHolds(p)) {
            lowestPlayer = p;
            break;
        }
    for (int p = 24; p >= 1 && highestComputer == 0; --p)
        if (b.ComputerHolds(p)) highestComputer = p;
    if (lowestPlayer < highestComputer || b.ComputerOff < 1 || b.PlayerPhase < 3) return false;
    const int P = b.PlayerPips, PO = b.PlayerOff, C = b.ComputerPips, CO = b.ComputerOff;
    const bool resigns = (P <= 3 && PO >= 13) || (P <= 6 && PO >= 11 && !(C <= 24 && CO > 10)) ||
                         (P <= 9 && PO >= 9 && !(C <= 48 && CO > 6)) ||
                         (P <= 12 && PO >= 7 && !(C <= 72 && CO > 2));
    if (!resigns) return false;
    S.Board.PlayerPips = 0;
    S.Board.PlayerBar = 0;
    S.Match.CubeRefused = 0;
    S.Match.ComputerResigned = 1;
    return true;
}

bool Game::ChooseComputerPlay() {
    PlaySearch& s = *search_;
    s.ScoreForComputer = s.ScoreForPlayer = false;
    s.LongestPlay = TPlay{};
    s.GenerateBothOrders(false);
    S.ChosenPlay = s.LongestPlay;
    return !PlayIsEmpty(S.ChosenPlay);
}

bool Game::ChoosePlayerPlay() {
    PlaySearch& s = *search_;
    s.ScoreForComputer = s.ScoreForPlayer = false;
    s.LongestPlay = TPlay{};
    s.GenerateBothOrders(true);
    S.PlayerPlay = s.LongestPlay;
    return !PlayIsEmpty(S.PlayerPlay);
}

void Game::AfterMove() {
    ++S.MovesMade;
    if (AfterEveryMove) AfterEveryMove(S);
}

}  // namespace dv
