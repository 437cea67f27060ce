// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of a running program's game, as plain records: the board with its dice, the turn
// snapshot, the match, the plays being executed, the Player's input, the records
// being written and the controller's flags. One Game object owns one of these.
#include <cstdint>
#include <string>

#include "control/dice.h"
#include "control/replay_trail.h"
#include "control/spoken_dice.h"
#include "engine/board.h"
#include "engine/play.h"
#include "engine/snapshot.h"
#include "model/match_state.h"
#include "ports/board_view.h"
#include "ports/waiter.h"
#include "records/dice_tally.h"
#include "records/game_records.h"
#include "records/game_stream_reader.h"
#include "records/player_profile.h"
#include "records/players.h"
#include "records/statistics.h"

namespace dv {

// What to do once the message panel has been acknowledged.
enum PendingActionCode : uint8_t {
    PendingNothing = 0,
    PendingLoadPosition = 1,
    PendingStartGame = 2,
    PendingExit = 3,
    PendingNewGameAsked = 4, // a new game was asked for while a game was running
};

// The turn controller's flags and counters; flags are 0 or 1.
struct ControllerFlags {
    bool Busy = false;        // a turn is being processed; nearly every command is refused
    bool MessageOpen = false; // the message panel is shown
    PanelCode MessageCode = PanelCode::None; // code of the panel shown
    uint8_t PendingAction = PendingNothing;
    bool AutoFinish = false;        // "End game": the Computer plays both sides to the end
    int32_t AutoFinishTicks = 0;    // idle ticks of the "End game" timer
    uint8_t SavedCheckerSpeed = 0;  // CheckerSpeed kept while AutoFinish runs
    bool ReplayActive = false;      // a recorded game is being replayed
    uint8_t ComputerMoveCursor = 0; // 0 idle; 1..4 next slot of ChosenPlay; 5 all started
    uint8_t PlayerMoveCursor = 0;   // the same for PlayerPlay
    bool QueuedMoveRunning = false; // a queued move's checker is still travelling
    bool QueueFinished = false;     // the last move of the queue has been started
    bool PlayerPassed = false;      // the Player's turn was skipped (closed out on the bar)
    bool ComputerPassed = false;    // the Computer's turn was skipped (closed out on the bar)
    bool ResumePending = false;     // a restored game waits for the Player's acknowledgement
    bool CubeClickReady = true;     // a click on the cube is taken
    bool ClickBusy = false;         // a board click is being handled
    bool Animating = false;         // a checker is gliding
    bool Drawing = false;           // the board is being drawn
    bool EndGameTimerOn = false;    // the "End game" timer runs [Timer3Enabled]
    bool ReplayTimerOn = false;     // the replay timer runs [Timer4Enabled]
    bool ExitAsked = false;         // exit was asked for while "End game" ran
    bool UpdateAsked = false;       // the Player asked for the update check (every outcome told)
};

// The Player's input between clicks.
struct TInputState {
    uint8_t SelectedDie = 0; // 0 none, 1 the left die (Dice1), 2 the right die (Dice2)
    bool DieSelected = false;
    bool CubeClicked = false;
    bool DiceShown = false;      // the dice of the roll are on display; marks only then
    uint8_t PointMarks[25] = {}; // 0..23 slots 1..24 in display order, 24 the bear-off tray
    // The tutor has nothing to say about this turn's moves: the Player chose to play them
    // anyway, or "Move" or the hint made them for him. Cleared with the turn's start.
    bool TutorQuiet = false;
};

// The replay's controls and what the replay has on show.
struct TReplayControl {
    uint8_t Paused = 0;       // no line is performed (but the steps asked)
    int StepsAsked = 0;       // steps forward still to make, each up to the next recorded move
    bool StepStarted = false; // the step under way has performed a line
    bool PlayOnAsked = false; // "play on from here" once the line under way is done
    bool RollShown = false;   // the roll of the side to move is on show, its move not made yet
    int SideToMove = -1;      // the side to move next (PlayerSide, ComputerSide), -1 not known yet
    bool GameOver = false;    // the result line has been performed
    bool WholeMatch = false;  // a match's games one after the other: a turn after a result
                              // starts the next game
    int Moves = 0;            // recorded moves in the record
    int TicksLeft = 0;        // replay ticks still to wait before the next line (slow speed)
    ReplayTrail Trail;        // the frames of the moves performed, for the steps back

    // Paused, with nothing asked of it: the replay performs no line until it is told to.
    bool Held() const { return Paused && StepsAsked == 0 && !PlayOnAsked && !GameOver; }
};

struct GameState {
    TMainBoard Board;
    TTurnSnapshot Snapshot;
    TMatchState Match;
    ControllerFlags Flags;
    TInputState Input;
    TRecordState Record;
    GameStreamReader Replay; // the game stream being replayed
    TReplayControl ReplayControl;

    TPlay ChosenPlay; // the Computer's play being executed
    TPlay PlayerPlay; // the Player's moves of the turn, or moves queued for the Player

    uint16_t PlayerRolls = 0; // rolls of the running game
    uint16_t ComputerRolls = 0;
    TDateTime MatchStartTime;
    TDateTime GameStartTime;
    DiceSources Dice;        // the general generator, RANMAR, remote and external dice
    SpokenDice Voice;        // the spoken Player's dice (the spoken dice timer)
    TPlayerProfile Profile;  // the current player
    TDiceFigures PlayerDice; // dice figures of the running game and match
    TDiceFigures ComputerDice;
    uint8_t NewStar = 0;    // the stars just won at a match end (shown in the panel title)
    MessagePanel OpenPanel; // the panel shown last
    int64_t MovesMade = 0;  // single checker moves carried out since the game object began
};

} // namespace dv
