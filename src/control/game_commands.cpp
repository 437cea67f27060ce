// The commands that end or finish a game: Stop (resign), concede, and "End game", whose timer
// lets the Computer play both sides to the end.
#include "control/game.h"

namespace dv {

void Game::StopClick() { ResignOrConcede(false); }

void Game::ConcedeKey() { ResignOrConcede(true); }

void Game::ResignOrConcede(bool concedeKey) {
    ClickSound();
    if (!IsIdle()) return;
    TMatchState& m = S.Match;
    S.Flags.PendingAction = PendingNothing;
    if (m.GameInProgress) VoiceClip("AudioPlayer28");
    if (m.MatchInProgress && (concedeKey || !m.GameInProgress)) m.ConcedeMatch = 1;
    if (m.ConcedeMatch) {
        if (m.GameInProgress)
            ShowMessagePanel(77, 'a', 8, 2, "", "current game and the match?",
                             "Do you want to concede the", 8);
        else
            ShowMessagePanel(77, 'a', 8, 2, "", "the current match?", "Do you want to concede",
                             8);
    } else if (m.GameInProgress) {
        ShowMessagePanel(7, 'a', 8, 2, "", "Do you want to resign?", "", 1);
    }
}

bool Game::QueueRunning() const {
    return S.Flags.ComputerMoveCursor != 0 || S.Flags.PlayerMoveCursor != 0;
}

void Game::EndGameClick() {
    if (!IsIdle() || QueueRunning() || !S.Match.GameInProgress) return;
    if (S.Settings.VoiceAlerts) {
        Clip("AudioPlayer30");
        Delay(30);
    }
    ControllerFlags& f = S.Flags;
    f.SavedCheckerSpeed = S.Settings.CheckerSpeed;
    S.Settings.CheckerSpeed = 0;
    if (S.Match.PlayerTurn == 1) {
        f.AutoFinishTicks = 0;
        PlayRollForPlayer();
        ClosePlayerTurnRecords();
    } else {
        CloseComputerTurnRecords();
        f.AutoFinishTicks = 6;
    }
    f.Timer3Enabled = 1;
}

bool Game::NeitherSideCanEverMove() const {
    return PlayerClosedOut() && ComputerClosedOut();
}

void Game::Timer3Timer() {
    ControllerFlags& f = S.Flags;
    if (!f.Timer3Enabled) return;
    if (!S.Match.GameInProgress || SideHasBorneOffAll()) {
        f.Timer3Enabled = 0;
        return;
    }
    if (NeitherSideCanEverMove()) {
        // Both sides closed out on the bar (only from a loaded position): the game cannot be
        // finished by playing; the Player gets the board back to resign it.
        f.Timer3Enabled = 0;
        f.AutoFinish = 0;
        S.Settings.CheckerSpeed = f.SavedCheckerSpeed;
        return;
    }
    if (f.Busy || f.Animating || f.Drawing || f.MessageOpen) return;
    if (++f.AutoFinishTicks <= 8) return;
    f.AutoFinish = 1;
    f.Busy = 1;
    TMatchState& m = S.Match;
    m.PlayerTurn = !m.PlayerTurn;
    RefreshScoreBar();
    RollTheDice(true, true);
    RecordTurnStart();
    CountTheRoll();
    DrawRolledDice(m.PlayerTurn ? PlayerSide : ComputerSide, true);
    if (m.PlayerTurn)
        ComputerPlaysPlayersRoll();
    else
        ComputerPlaysItsRoll();
}

}  // namespace dv
