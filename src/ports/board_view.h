// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game asks of the board and the main screen. The turn controller (core code) owns the
// model: the board position, dice, cube, scores, flags. It changes the model first and then
// calls the view, which only draws and animates what the model already says. The view never
// changes the model and never decides a rule.
//
// The view reads the model through the SceneModel handed to Bind (read-only). Everything it
// draws from the model (counts, owners, bars, trays, dice values, cube value and owner, pips,
// scores, side to move, game/match in progress, settings such as board type, checker type,
// inversion, flip sides, bar display, dice animation, checker speed, the player's stars and
// name) it reads there at the moment of the call.
//
// Points and slots. The model numbers points 1..24 (the Player moves from 1 towards 24). The
// calls below take board slots (1..24 on screen, 1..12 along the top row from left to right,
// 13..24 along the bottom row from right to left); DisplayOrder turns one into the other.
//
// Flags. The core sets `Drawing` around every call of this interface except StepGlide and the
// queries, and sets `Animating` when it asks for a glide; the view touches no flag. Waits inside
// the view (dice frames, fades, the hit jump, the cube slide) go through the game's Waiter so
// that a time scale of 0 removes them; the glide's per-frame sleeps in StepGlide are the only
// sleeps that do not process window messages.
#include <cstdint>
#include <string>

#include "engine/board.h"
#include "ports/panel_code.h"
#include "ports/scene_model.h"

namespace dv {

// The model point shown at a slot, and the slot of a model point: the table is its own inverse
// (13 - s / 37 - s, or identity with Flip sides on: without it the Player's home board is the
// bottom right quarter). Outside 1..24 the value is returned as is.
inline int DisplayOrder(int slotOrPoint, uint8_t flipSides) {
    if (slotOrPoint < 1 || slotOrPoint > 24 || flipSides) return slotOrPoint;
    return slotOrPoint <= 12 ? 13 - slotOrPoint : 37 - slotOrPoint;
}

// Where the doubling cube stands: centred, or on the side of its owner.
enum class CubeSpot : uint8_t { Centre, OnPlayersSide, OnComputersSide };

// What a refusal (the error click) was about, for its sign on the board: a checker on a slot
// (1..24), the top checker on Side's bar, the dice on display, the cube, or the game as a whole.
enum class RefusedPart : uint8_t { Board, Point, Bar, Dice, Cube };
struct Refusal {
    RefusedPart Part = RefusedPart::Board;
    int Slot = 0;
    uint8_t Side = PlayerSide;
};

// One message panel as the core shows it. Lines are top to bottom; an empty text is no line. A tab
// in a line starts its second column (a figure beside its label).
struct MessagePanel {
    PanelCode Code = PanelCode::None; // the yes/no dispatcher acts on it
    char ResultChar = 'a';            // '0'..'3' for a game's result, 'a' otherwise
    PanelTitleKind TitleKind = PanelTitleKind::None;
    PanelButtons Buttons = PanelButtons::None;
    std::string Line1, Line2, Line3;   // first (top), second, third line
    uint8_t Icon = 0;                  // picture of the panel's icon, 0 none
    std::string Title;                 // the title text, already composed by the core from the kind
    uint8_t MarkedLine = 0;            // 1..3 the line marked as the choice, 0 none
    std::string YesCaption, NoCaption; // the words under the buttons, when they have any
};

class BoardView {
  public:
    virtual ~BoardView() = default;

    // Called once by the game with the parts of its state the drawing reads; they stay valid
    // for the game's life.
    virtual void Bind(const SceneModel& model) = 0;

    // --- Whole board -------------------------------------------------------------------
    // Deal the starting position: the model already holds it (cube value 1, centred). Every
    // checker sprite is placed from the model at alpha 0 (a fade-in FadeCheckersIn follows), the
    // cube is shown centred at once, and the plates are redrawn (RefreshSidePlates). [p111]
    virtual void DealBoard() = 0;
    // Redraw everything from the model: the cube at once at its place for value and owner (the
    // core has already forced value 1 / owner 0 when the doubling cube is off), the plates
    // (RefreshSidePlates), every checker on points, bars and trays, the dice of the side to move
    // with the current values at alpha 0 without rolling, the markers (DrawPointMarkers forced).
    // allShown [cum]: all checkers at alpha 255 at once; otherwise they stay at alpha 0 for a
    // fade-in. [p112]
    virtual void RedrawBoard(bool allShown) = 0;
    // The six side plates (pips, scores, side buttons, stars) and the four count badges. [p013]
    virtual void RefreshSidePlates() = 0;
    // The slot markers from the marks of the model (PointMarks, index 0..23 = slots 1..24, 24 =
    // the bear-off tray) under the Bar display setting; redrawn only when the marks or the
    // setting differ from the last drawing, or always when `always` [sigur] holds. [p021]
    virtual void DrawPointMarkers(bool always) = 0;
    // Fade the checkers and the dice of the side to move in (FadeCheckersIn: 10 ms, then
    // alpha 30..255 in 10 steps of 10 ms) or out (FadeCheckersOut: alpha 250..0 in 11 steps of 10
    // ms). [p040]
    virtual void FadeCheckersIn() = 0;
    // [p041]
    virtual void FadeCheckersOut() = 0;
    // The game screen's buttons in their state for the model (the information buttons' running-
    // game pictures while a game is in progress).
    virtual void SetGameButtons() = 0;

    // --- Checker glides ----------------------------------------------------------------
    // The model already shows the move when these are called; the view raises the moving
    // checker's sprite and plans its glide, without drawing frames yet. The frames are played
    // by StepGlide. Stack numbers come from the model after the move: the checker leaves stack
    // position PointCount[from] + 1 of its point (or bar number Bar + 1, for entries) and lands
    // on stack position PointCount[to] (or tray piece number Off).
    //
    // Glide the top checker of fromSlot to toSlot (both 1..24). Never hits: when the move hits,
    // the core calls HitToBar(toSlot) first.
    virtual void MoveChecker(int fromSlot, int toSlot) = 0;
    // Glide the top bar checker of side (PlayerSide / ComputerSide) into slot.
    virtual void EnterFromBar(int slot, uint8_t side) = 0;
    // Glide the top checker of fromSlot into its side's tray (it becomes tray piece Off).
    virtual void BearOffChecker(int fromSlot) = 0;
    // The lone checker on slot (already counted on its bar in the model) jumps to its bar
    // without a glide: picture, 30 ms, bar position of its new number, 30 ms, alpha 255.
    virtual void HitToBar(int slot) = 0;
    // Play the planned glide to its landing in one go: n + 1 frames, each repainted at once,
    // with a sleep of 6 / 3 / 1 / 0 ms after each by checker speed (no message processing); the
    // landed checker gets its exact stack rectangle (or tray piece) at alpha 255. Returns when
    // it has landed. A headless view lands at once.
    virtual void StepGlide() = 0;

    // --- Dice and cube -------------------------------------------------------------------
    // Draw the dice of side with values v1, v2 (1..6, 0 = no die) and master alphas a1, a2,
    // rolling them first (16 jiggle frames of 15 ms) when ani is true and Dice animation is on;
    // the other side's dice are hidden. Dimming used dice is the core's: it passes the alphas.
    // [p053]
    virtual void DrawDice(uint8_t side, int v1, int v2, int a1, int a2, bool ani) = 0;
    // The opening roll: the Player's die on the Player's first die place, the Computer's on the
    // Computer's second, rolling when Dice animation is on.
    virtual void ShowOpeningRoll(int playerDie, int computerDie) = 0;
    // Put the four dice at rest; with lift the die chosen by a click (the model's SelectedDie)
    // is raised by 3 pixels.
    virtual void PlaceDice(bool lift) = 0;
    // The cube with the model's CubeValue (value 1 shows the face 64), visible only while the
    // doubling cube is on, at the top for spot on this board; slide: move there 2 pixels per
    // step with 4 ms waits, else at once.
    virtual void ShowCube(CubeSpot spot, bool slide) = 0;

    // The sign of a refusal, so that it is seen without sound: what was refused shakes briefly
    // (the dice jiggle's frames) and a red frame around it fades with the status texts'
    // countdown (AdvanceTextCountdowns).
    virtual void ShowRefusal(const Refusal& refusal) = 0;

    // --- Main screen -----------------------------------------------------------------------
    // Open the message panel as a new topmost layer with its title, lines, icon and buttons.
    virtual void ShowMessagePanel(const MessagePanel& panel) = 0;
    // Redraw the open panel's text in place (the time panel while it is open).
    virtual void RedrawMessagePanel(const MessagePanel& panel) = 0;
    // Hide the yes/no buttons and remove the panel's layer.
    virtual void HideMessagePanel() = 0;
    // A hover text in the status bubble for 25 game-timer ticks (not redrawn when unchanged).
    virtual void ShowTip(const std::string& text) = 0;
    // A line on the board telling an event the Player must notice, with or without sound (the
    // opening roll, a pass, the Computer's answer to a double, why a click was refused); it
    // stays for the status texts' countdown and fades out.
    virtual void ShowNotice(const std::string& text) = 0;
    // The hourglass cursor while a roll waits for the remote dice service (true), and back.
    virtual void ShowWaitCursor(bool waiting) { (void)waiting; }
    // The clock plate with text ("hh:mm").
    virtual void ShowClock(const std::string& text) = 0;
    // One game-timer step of the status bubble's and the caption line's countdowns; when the
    // bubble's countdown ends, or GameInProgress changed since the last step, the bubble shows
    // "Playing" or "Paused".
    virtual void AdvanceTextCountdowns() = 0;

    // --- Queries -----------------------------------------------------------------------------
    // The slot under the mouse cursor as PointAt gives it (1..24, 25 the bar, 0 elsewhere), for
    // the marks of reachable points after a roll or a landing. Headless: 0.
    virtual int HoverSlot() = 0;
};

} // namespace dv
