// SPDX-License-Identifier: GPL-3.0-or-later
// Entering the board: the current player's unfinished match resumed at start-up, the game
// screen's first steps, and the position the editor hands over.
#include <system_error>

#include "control/drawing_guard.h"
#include "control/game.h"
#include "records/position_file.h"
#include "records/resume_text.h"

namespace dv {

void Game::RestoreUnfinishedMatch() {
    TMatchState& m = S.Match;
    TSettings loaded = settings_.Values();
    TPositionTarget target{S.Board, S.Snapshot, m, loaded, ports_.Sound};
    if (S.Profile.ResumeData.empty() || !LoadResumeText(S.Profile.ResumeData, target)) {
        SetInitialPosition(S.Board);
        RecomputePhasesAndPips(); // the plates show the dealt board's pips before the first game
        ResumeBetweenGames();
        return;
    }
    settings_.TakeCubeRuleOf(loaded);
    WriteLog("Game resumed at: " + NowText());
    KeepTheMatchsLength();
    m.MatchInProgress = 1;
    m.PlayerResigned = 0;
    ResetForNewGame(1);
    S.MatchStartTime = S.GameStartTime;
    ResumeRecords();
    S.Flags.ResumePending = true;
}

void Game::BoardEntered() {
    S.Flags.UpdateAsked = false;
    TMatchState& m = S.Match;
    if (m.GameInProgress && m.MatchInProgress) {
        {
            DrawingGuard drawing(S.Flags);
            ports_.View.SetGameButtons();
            ports_.View.RedrawBoard(true);
            ports_.View.DrawPointMarkers(true);
        }
        DrawRolledDice(m.PlayerTurn ? PlayerSide : ComputerSide, false);
        RefreshScoreBar();
        if (S.Flags.ResumePending) ShowPanel(Panel::ResumeGame, "", "Resuming your last game", "");
        return;
    }
    // A replay entered from the start screen keeps the board it shows: no hand-over, no notice.
    if (S.Flags.ReplayActive) return;
    if (!m.GameInProgress && PlayEditorHandOver()) return;
    {
        DrawingGuard drawing(S.Flags);
        ports_.View.SetGameButtons();
        if (!m.GameInProgress) ports_.View.RedrawBoard(true);
    }
    if (!m.GameInProgress) Tell(m.MatchInProgress ? NextGameText : PressStartText);
}

bool Game::PlayEditorHandOver() {
    const std::filesystem::path file = ports_.Paths.Saved() / HandOverFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    if (!PlayPositionFile(file)) return false;
    // Deleted only after the position was accepted, so that it is not played again at the next
    // entry; a refused file stays where it is.
    std::filesystem::remove(file, error);
    return true;
}

} // namespace dv
