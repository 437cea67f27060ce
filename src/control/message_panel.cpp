// SPDX-License-Identifier: GPL-3.0-or-later
// The message panel: every question or notice goes through it with a code, and its two buttons
// act by that code. What had to ask first waits in PendingAction.
#include "control/drawing_guard.h"
#include "control/game.h"
#include "control/game_result.h"
#include "records/rating.h"
#include "records/time_text.h"

namespace dv {

std::string PanelTitle(PanelTitleKind titleKind, char resultChar, const std::string& playerName,
                       uint8_t newStar) {
    using K = PanelTitleKind;
    switch (titleKind) {
    case K::Time:
        return "Time";
    case K::Author:
        return "Author";
    case K::Cube:
        return "Cube";
    case K::Error:
        return "Error";
    case K::GameLoaded:
        return "Game loaded";
    case K::GameOver:
        if (resultChar == '2') return "Game over - Gammon";
        if (resultChar == '3') return "Game over - Backgammon";
        return "Game over";
    case K::Playing:
        return "Playing";
    case K::Resign:
        return "Resign - which do you offer?";
    case K::Resignation:
        return "Resignation";
    case K::RuleAlert:
        return "Rule alert";
    case K::PlayerInfo:
        return "Information - " + playerName;
    case K::ComputerInfo:
        return "Information - Computer";
    case K::MatchOver:
        return std::string("Match over") + NewStarTitle(newStar);
    case K::MatchInfo:
        return "Match info";
    case K::Tutor:
        return "Tutor";
    case K::None:
        break;
    }
    return "";
}

void Game::ShowPanel(const PanelLook& look, const std::string& line1, const std::string& line2,
                     const std::string& line3, char resultChar, uint8_t markedLine) {
    MessagePanel panel;
    panel.Code = look.Code;
    panel.ResultChar = resultChar;
    panel.TitleKind = look.TitleKind;
    panel.Buttons = look.Buttons;
    panel.Line1 = line1;
    panel.Line2 = line2;
    panel.Line3 = line3;
    panel.Icon = look.Icon;
    panel.Title = PanelTitle(look.TitleKind, resultChar, S.Profile.Name, S.NewStar);
    panel.MarkedLine = markedLine;
    panel.YesCaption = look.YesCaption;
    panel.NoCaption = look.NoCaption;
    S.Flags.MessageCode = look.Code;
    S.Flags.MessageOpen = true;
    S.OpenPanel = panel;
    DrawingGuard drawing(S.Flags);
    ports_.View.ShowMessagePanel(panel);
}

void Game::ClosePanel() {
    S.Flags.MessageOpen = false;
    ClickSound();
    DrawingGuard drawing(S.Flags);
    ports_.View.HideMessagePanel();
}

void Game::PanelYesClick() {
    const InputGate::Input input(gate_, [this] { PanelYesClick(); });
    if (input.Deferred()) return;
    // A panel without buttons closes by itself when its pause is over.
    if (!S.Flags.MessageOpen || S.OpenPanel.Buttons == PanelButtons::None) return;
    ClosePanel();
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    switch (f.MessageCode) {
    case PanelCode::ResumeGame:
        if (f.ResumePending) {
            RecomputePhasesAndPips();
            if (!m.PlayerTurn)
                ComputerPlaysItsRoll();
            else if (settings_.Values().ForcedMoves)
                QueuePlayersForcedMoves();
            f.ResumePending = false;
        }
        break;
    case PanelCode::ResignBeforePosition:
    case PanelCode::ResignBeforeNewGame:
        LoseGame(GiveUp::Abandon);
        break;
    case PanelCode::PlayAllDice:
        UndoPlayerMoves();
        Dispatch();
        break;
    case PanelCode::Resign:
        OfferResignation();
        break;
    case PanelCode::ComputerResigns:
        ComputerResignationAnswered(true);
        break;
    case PanelCode::GameOver: {
        // The panel says it: a rated match's scores are already 0 when its result is shown.
        const bool matchOver = S.OpenPanel.TitleKind == PanelTitleKind::MatchOver ||
                               m.PlayerScore >= m.MatchLength || m.ComputerScore >= m.MatchLength;
        if (matchOver) {
            m.PlayerScore = 0;
            m.ComputerScore = 0;
            m.MatchInProgress = 0;
        }
        // At once 0-0 after a match, whether the scores were cleared here or with the result.
        RefreshScoreBar();
        if (f.PendingAction == PendingNothing && settings_.Values().GameAutostart &&
            m.MatchInProgress)
            f.PendingAction = PendingStartGame;
        if (f.PendingAction == PendingNewGameAsked && m.MatchInProgress)
            f.PendingAction = PendingStartGame;
        Dispatch();
        if (!m.GameInProgress) Tell(matchOver ? ReviewMatchText : NextGameText);
        break;
    }
    case PanelCode::PlayerDoubles:
        if (!TutorStopsCube(CubeAction::Double)) PlayerDoubleAnswered();
        break;
    case PanelCode::CrawfordNotice:
        f.CubeClickReady = true;
        Dispatch();
        break;
    case PanelCode::ComputerDoubles:
        if (!TutorStopsCube(CubeAction::Take)) ComputerDoubleAnswered(true);
        break;
    case PanelCode::ReplayNotice:
        f.Busy = false;
        Dispatch();
        break;
    case PanelCode::TutorPlay:
    case PanelCode::TutorDouble:
    case PanelCode::TutorTake:
    case PanelCode::TutorPass:
        TutorAnswered(true);
        break;
    case PanelCode::Concede:
        // The Computer wins the game in progress, or (between games) only the match.
        if (m.GameInProgress) {
            LoseGame(GiveUp::Concede);
        } else {
            GivesUp(Side::Player, S.Board, m, GiveUp::Concede);
            FinishGame();
        }
        break;
    default:
        Dispatch();
        break;
    }
}

void Game::PanelNoClick() {
    const InputGate::Input input(gate_, [this] { PanelNoClick(); });
    if (input.Deferred()) return;
    if (!S.Flags.MessageOpen || S.OpenPanel.Buttons == PanelButtons::None) return;
    // A panel with only OK has no "no": Escape and N acknowledge it as OK does.
    if (S.OpenPanel.Buttons == PanelButtons::Ok) return PanelYesClick();
    ClosePanel();
    switch (S.Flags.MessageCode) {
    case PanelCode::PlayerDoubles:
        S.Flags.CubeClickReady = true;
        break;
    case PanelCode::ComputerDoubles:
        if (!TutorStopsCube(CubeAction::Pass)) ComputerDoubleAnswered(false);
        break;
    case PanelCode::Concede:
        S.Match.ConcedeMatch = 0;
        break;
    case PanelCode::Resign:
        S.Match.ResignedKind = 0;
        break;
    case PanelCode::ComputerResigns:
        ComputerResignationAnswered(false);
        break;
    case PanelCode::TutorPlay:
    case PanelCode::TutorDouble:
    case PanelCode::TutorTake:
    case PanelCode::TutorPass:
        TutorAnswered(false);
        break;
    default:
        break;
    }
    S.Flags.PendingAction = PendingNothing;
}

// Runs the action that waited for a panel, at most once per call. Values without a case, such as
// PendingNewGameAsked, are discarded.
void Game::Dispatch() {
    const uint8_t action = S.Flags.PendingAction;
    // Cleared before the action runs, since NewGame may store a new pending action that a later
    // reset would wipe out.
    S.Flags.PendingAction = PendingNothing;
    switch (action) {
    case PendingLoadPosition:
        LoadPosition();
        break;
    case PendingStartGame:
        // The Play command without its click; a replay does not stop it.
        if (!S.Flags.MessageOpen && !S.Flags.AutoFinish && !S.Flags.Drawing && !S.Flags.Animating &&
            !S.Flags.Busy)
            NewGame();
        // When one of the conditions fails the start is lost, not postponed, because the pending
        // action is already cleared.
        break;
    case PendingExit:
        if (OnExit) OnExit();
        break;
    default:
        break;
    }
}

void Game::LoseGame(GiveUp how) {
    GivesUp(Side::Player, S.Board, S.Match, how);
    // The turn in progress goes into the records first: the Computer's play when the Player has
    // not rolled yet, the Player's roll when he has.
    if (!S.Match.PlayerTurn) CloseComputerTurnRecords();
    Flush();
    FinishGame();
}

// Only builds the panel; ShowTimePanel decides whether it may appear.
MessagePanel Game::TimePanel() {
    const TDateTime now = ports_.Time.Now();
    // One clock reading serves both durations, so the game and match times shown belong to the
    // same moment.
    const int64_t nowMs = now.ToMilliseconds();
    const std::vector<std::string> lines = TimePanelLines(
        now, S.Match.GameInProgress, S.Match.MatchInProgress,
        nowMs - S.GameStartTime.ToMilliseconds(), nowMs - S.MatchStartTime.ToMilliseconds());
    MessagePanel panel;
    panel.Code = Panel::Time.Code;
    panel.ResultChar = 'a';
    panel.TitleKind = Panel::Time.TitleKind;
    panel.Buttons = Panel::Time.Buttons;
    panel.Icon = Panel::Time.Icon;
    panel.Title = PanelTitle(Panel::Time.TitleKind, 'a', S.Profile.Name, 0);
    // One line stands in the middle of the panel; two or three fill it from the top.
    if (lines.size() == 1) {
        panel.Line2 = lines[0];
    } else {
        // Two lines are read without a check, so TimePanelLines has to return at least one line,
        // the single-line case being handled above.
        panel.Line1 = lines[0];
        panel.Line2 = lines[1];
        if (lines.size() > 2) panel.Line3 = lines[2];
    }
    return panel;
}

void Game::ShowTimePanel() {
    const InputGate::Input input(gate_, [this] { ShowTimePanel(); });
    if (input.Deferred()) return;
    if (!IsIdle() || S.Flags.MessageOpen) return;
    const MessagePanel p = TimePanel();
    ShowPanel(Panel::Time, p.Line1, p.Line2, p.Line3);
}

} // namespace dv
