// SPDX-License-Identifier: GPL-3.0-or-later
// "Save position" and "Load position": the position on show saved as a position file (or the
// board as a picture), and a position file played as a single game outside any match.
#include "control/drawing_guard.h"
#include "control/game.h"
#include "control/game_result.h"
#include "records/file_store.h"
#include "records/position_file.h"

namespace dv {

void Game::SavePosition() {
    const InputGate::Input input(gate_, [this] { SavePosition(); });
    if (input.Deferred()) return;
    if (!S.Match.GameInProgress || !IsIdle()) return;
    const FileDialogAnswer answer = AskForFile(
        true, {"Save position", PositionOrPictureFilter, "sav", ports_.Paths.Saved(), true});
    if (!answer.Accepted) return;
    // The file and the picture hold one position. Once the Player has moved checkers this turn
    // that is the turn's start with the whole roll (a position file holds no roll half played):
    // the picture is drawn from it too, and the Player is told.
    const TTurnSnapshot position = PositionOnShow();
    const bool moved = PlayerMovedThisTurn();
    const bool saved =
        answer.FilterIndex == 2
            ? SaveBoardPicture &&
                  SaveBoardPicture(answer.Path, moved ? std::optional(position) : std::nullopt)
            : WritePositionFile(answer.Path, position, false, S.Match);
    if (!saved)
        return ports_.Dialogs.ReportFailure("The position could not be saved to " +
                                            answer.Path.string() + ".");
    if (moved) Tell(SavedAtTurnStartText);
}

bool Game::PlayerMovedThisTurn() const {
    if (!S.Match.PlayerTurn) return false;
    TMainBoard whole = S.Board;
    SetDiceLeft(whole);
    return !std::equal(std::begin(whole.DiceLeft), std::end(whole.DiceLeft),
                       std::begin(S.Board.DiceLeft));
}

TTurnSnapshot Game::PositionOnShow() const {
    const TMatchState& m = S.Match;
    // During the Player's turn: its start, with the Player's dice (the moves made so far can be
    // taken back and are no position with dice of their own).
    if (m.PlayerTurn) return S.Snapshot;
    // The Computer has played and the Player is to roll: the board as it stands, the Player to
    // move, with the dice on show.
    TTurnSnapshot shown;
    TakeSnapshot(shown, S.Board, m.CubeValue, PlayerSide, m.CubeOwner,
                 settings_.Values().DoublingCube);
    return shown;
}

void Game::LoadPosition() {
    const InputGate::Input input(gate_, [this] { LoadPosition(); });
    if (input.Deferred()) return;
    const TMatchState& m = S.Match;
    // A replay is refused too: its game is only a show and cannot be resigned.
    if (!IsIdle()) return;
    // Inside a match a position is never loaded: refused at once, before any question, so that
    // no game of the match is given up for a load that cannot follow.
    if (m.MatchInProgress) {
        ShowPanel(Panel::PositionAfterMatch, "You may load a position after",
                  "finishing the current match.", "");
        return;
    }
    if (m.GameInProgress) {
        S.Flags.PendingAction = PendingLoadPosition;
        ShowPanel(Panel::ResignBeforePosition, "", "Do you want to resign?", "");
        return;
    }
    const FileDialogAnswer answer =
        AskForFile(false, {"Load position", PositionFilter, "sav", ports_.Paths.Saved()});
    if (!answer.Accepted) return;
    std::string bytes;
    if (!ReadFilePrefix(answer.Path, bytes, PositionFileSize))
        return ports_.Dialogs.ReportFailure("The position " + answer.Path.string() +
                                            " could not be read.");
    PlayPositionFile(answer.Path);
}

bool Game::PlayPositionFile(const std::filesystem::path& file) {
    settings_.KeepRulesForPositionGame();
    TSettings loaded = settings_.Values();
    TPositionTarget target{S.Board, S.Snapshot, S.Match, loaded, ports_.Sound};
    if (!LoadPositionFile(file, target)) {
        settings_.RestoreSavedRules();
        return false;
    }
    settings_.TakeCubeRuleOf(loaded);
    StartLoadedPosition(true);
    return true;
}

void Game::PlayPosition(const TTurnSnapshot& position, bool rolled) {
    settings_.KeepRulesForPositionGame();
    TSettings loaded = settings_.Values();
    TPositionTarget target{S.Board, S.Snapshot, S.Match, loaded, ports_.Sound};
    ApplySnapshot(position, target);
    settings_.TakeCubeRuleOf(loaded);
    StartLoadedPosition(rolled);
}

void Game::StartLoadedPosition(bool rolled) {
    const TSettings& s = settings_.Values();
    TMatchState& m = S.Match;
    ControllerFlags& f = S.Flags;
    m.MatchInProgress = 0;
    m.PlayerResigned = 0;
    ResetForNewGame(1);
    const bool playerToMove = m.PlayerTurn != 0;
    if (!rolled) {
        // The side to move has yet to roll: the turn before it is over.
        m.PlayerTurn = playerToMove ? 0 : 1;
        S.Input.DiceShown = false;
    }
    {
        DrawingGuard drawing(f);
        ports_.View.SetGameButtons();
        ports_.View.RedrawBoard(true);
        ports_.View.DrawPointMarkers(true);
    }
    if (rolled) DrawRolledDice(playerToMove ? PlayerSide : ComputerSide, false);
    RefreshScoreBar();
    if (!rolled && playerToMove) {
        if (s.AutomaticPlayerDice)
            MainStep();
        else
            TellWhatComesNext();
    } else if (!rolled) {
        f.Busy = true;
        StartComputerTurn();
    } else if (!playerToMove) {
        ComputerPlaysItsRoll();
    } else if (s.ForcedMoves) {
        QueuePlayersForcedMoves();
    }
}

} // namespace dv
