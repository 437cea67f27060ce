// SPDX-License-Identifier: GPL-3.0-or-later
// Resigning at a level. The Player's Stop asks which resignation he offers: each kind the game
// can still give, with its cost at the current cube, one of them marked (P or Down marks the
// next, a click on a row marks it); the Computer accepts an offer at least what it expects to
// win by playing on, else it declines in words and play goes on. The Computer's own resignation
// names its level and kind, and the Player accepts it (the default answer) or plays on.
#include <string>

#include "ai/neural_computer.h"
#include "ai/resign_answer.h"
#include "control/computer_levels.h"
#include "control/game.h"
#include "control/game_result.h"

namespace dv {

namespace {

const char* const KindNames[] = {"", "a single game", "a gammon", "a backgammon"};

std::string PointsText(uint32_t points) {
    return std::to_string(points) + (points == 1 ? " point" : " points");
}

// The Jacoby rule leaves only a single game to win while the cube is in the middle.
bool GammonsCount(const TMatchState& m, const TSettings& s) {
    return !(s.DoublingCube && s.JacobyRule && m.CubeValue == 1);
}

// A row of the resignation panel: the kind and, in its second column, what it costs; inside a
// match a cost that gives the Computer the match says so, as "the match (8)" (short enough for
// the column whatever the cube).
std::string ResignationRow(uint8_t kind, const TMatchState& m) {
    static const char* const rows[] = {"", "Single game", "Gammon", "Backgammon"};
    const uint32_t points = uint32_t{kind} * m.CubeValue;
    const bool losesMatch = m.MatchInProgress && m.ComputerScore + points >= m.MatchLength;
    return std::string(rows[kind]) + '\t' +
           (losesMatch ? "the match (" + std::to_string(points) + ")" : PointsText(points));
}

std::string ComputerName(const TSettings& s) {
    return "Computer (" + std::string(ComputerLevelName(LevelOf(s))) + ")";
}

} // namespace

void Game::AskResignation(uint8_t kind) {
    const TMatchState& m = S.Match;
    const uint8_t greatest = GreatestResultKind(S.Board);
    S.Match.ResignedKind = kind;
    std::string rows[3];
    for (uint8_t k = 1; k <= greatest; ++k)
        rows[k - 1] = ResignationRow(k, m);
    // One row stands in the middle of the panel; two or three fill it from the top.
    if (greatest == 1) std::swap(rows[0], rows[1]);
    ShowPanel(Panel::Resign, rows[0], rows[1], rows[2], 'a',
              static_cast<uint8_t>(greatest == 1 ? 2 : kind));
}

void Game::ChooseResignation(uint8_t kind) {
    const InputGate::Input input(gate_, [this, kind] { ChooseResignation(kind); });
    if (input.Deferred()) return;
    if (!S.Flags.MessageOpen || S.Flags.MessageCode != PanelCode::Resign) return;
    const uint8_t greatest = GreatestResultKind(S.Board);
    ClickSound();
    // Past the greatest kind the mark comes back to a single game.
    AskResignation(kind >= 1 && kind <= greatest
                       ? kind
                       : static_cast<uint8_t>(S.Match.ResignedKind % greatest + 1));
}

void Game::ChooseResignationRow(int line) {
    if (GreatestResultKind(S.Board) == 1) line = 1; // the one row stands on the second line
    ChooseResignation(static_cast<uint8_t>(line));
}

bool Game::ComputerAcceptsResignationNow(uint8_t kind) {
    const TMatchState& m = S.Match;
    // An offer that wins the Computer the match is as good as any.
    if (m.MatchInProgress && m.ComputerScore + uint32_t{kind} * m.CubeValue >= m.MatchLength)
        return true;
    // The position the answer judges: the turn's start once the Player has rolled (his moves
    // so far can still be taken back), with his roll still to play.
    TBoardState board = S.Board;
    const bool rolled = m.PlayerTurn == 1 && S.Input.DiceShown;
    if (rolled) SnapshotPosition(S.Snapshot, board);
    NeuralComputer* n = NeuralAtLevel();
    if (!n) {
        const bool gammonsCount = GammonsCount(m, settings_.Values());
        return Think([&] { return ClassicAcceptsResignation(board, kind, gammonsCount); });
    }
    const int die1 = S.Snapshot.SnapDice1, die2 = S.Snapshot.SnapDice2;
    const ComputerLevel level = LevelOf(settings_.Values());
    const TCubeSituation cube = CubeSituationFor(m, settings_.Values(), ComputerSide);
    return Think([&] {
        // The Computer on roll after the Player's best play, or the Player on roll.
        const TGameChances player =
            rolled ? n->ChancesAfterPlaying(*plays_, board, die1, die2, PlayerSide)
                   : n->ChancesOnRoll(*plays_, board, PlayerSide, level);
        return NeuralAcceptsResignation(Inverted(player), cube, kind);
    });
}

void Game::OfferResignation() {
    TMatchState& m = S.Match;
    const uint8_t kind = m.ResignedKind;
    if (ComputerAcceptsResignationNow(kind)) {
        LoseGame(GiveUp::Resign);
        return;
    }
    m.ResignedKind = 0;
    ShowPanel(Panel::ResignDeclined, ComputerName(settings_.Values()) + " declines",
              std::string(KindNames[kind]) + " for " + PointsText(uint32_t{kind} * m.CubeValue) +
                  ":",
              "it expects more. Play goes on.");
}

uint8_t Game::ComputerResignationKind() const {
    TMainBoard board = S.Board;
    TMatchState match = S.Match;
    GivesUp(Side::Computer, board, match);
    return ResultKindOf(board, match, settings_.Values());
}

void Game::OfferComputerResignation() {
    // While "End game" plays both sides the Computer answers for the Player too: accepted.
    if (S.Flags.AutoFinish) return ComputerResignationAnswered(true);
    const uint8_t kind = ComputerResignationKind();
    ShowPanel(Panel::ComputerResigns, ComputerName(settings_.Values()) + " resigns",
              std::string(KindNames[kind]) + " for " +
                  PointsText(uint32_t{kind} * S.Match.CubeValue) + ".",
              "Do you accept?");
}

void Game::ComputerResignationAnswered(bool accepted) {
    TMatchState& m = S.Match;
    if (!accepted) {
        // Declined: the Computer offers again only a greater kind in this game.
        m.ComputerResignDeclined = ComputerResignationKind();
        Tell("Play goes on.");
        return PlayerRollFollows();
    }
    GivesUp(Side::Computer, S.Board, m);
    if (!S.Flags.AutoFinish) CloseComputerTurnRecords(); // "End game" closed it already
    FinishGame();
}

void Game::PlayerRollFollows() {
    const ControllerFlags& f = S.Flags;
    // A replay plays only what its record says.
    if (settings_.Values().AutomaticPlayerDice && !f.AutoFinish && !f.ReplayActive)
        MainStep();
    else
        TellWhatComesNext();
}

} // namespace dv
