// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board the game draws on: the layered board surface with its checkers, dice, cube, markers
// and badges, the side plates, the status texts and the message panel, driven through the
// BoardView port. It reads the model and never changes it.
#include <QPoint>
#include <functional>
#include <optional>

#include "ports/board_view.h"
#include "ports/waiter.h"
#include "presentation/board_notice.h"
#include "presentation/board_scene.h"
#include "presentation/checker_drag.h"
#include "presentation/checker_glide.h"
#include "presentation/dice_drawing.h"
#include "presentation/layered_image.h"
#include "presentation/message_panel_drawing.h"
#include "presentation/picture_list.h"
#include "presentation/refusal_sign.h"
#include "presentation/side_plates.h"
#include "presentation/status_texts.h"

namespace dv {

class QtBoardView : public BoardView {
  public:
    explicit QtBoardView(Waiter& waiter);

    // The model the drawing reads: the game's, or a picture's own (position_picture).
    void Bind(const SceneModel& model) override;
    const SceneModel& Model() const { return scene_.Model(); }

    void DealBoard() override;
    void RedrawBoard(bool allShown) override;
    void RefreshSidePlates() override;
    void DrawPointMarkers(bool always) override;
    void FadeCheckersIn() override;
    void FadeCheckersOut() override;
    void SetGameButtons() override;
    void MoveChecker(int fromSlot, int toSlot) override { glide_.MoveChecker(fromSlot, toSlot); }
    void EnterFromBar(int slot, uint8_t side) override { glide_.EnterFromBar(slot, side); }
    void BearOffChecker(int fromSlot) override { glide_.BearOffChecker(fromSlot); }
    void HitToBar(int slot) override { glide_.HitToBar(slot); }
    void StepGlide() override { glide_.StepGlide(); }
    void DrawDice(uint8_t side, int v1, int v2, int a1, int a2, bool ani) override {
        dice_.DrawDice(side, v1, v2, a1, a2, ani);
    }
    void ShowOpeningRoll(int playerDie, int computerDie) override {
        dice_.ShowOpeningRoll(playerDie, computerDie);
    }
    void PlaceDice(bool lift) override;
    void ShowCube(CubeSpot spot, bool slide) override;
    void ShowMessagePanel(const MessagePanel& panel) override;
    void RedrawMessagePanel(const MessagePanel& panel) override;
    void HideMessagePanel() override;
    void ShowTip(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    void ShowRefusal(const Refusal& refusal) override { refusal_.Show(refusal); }
    void ShowClock(const std::string& text) override;
    void AdvanceTextCountdowns() override;
    int HoverSlot() override;

    // Board queries for the Player's clicks.
    int PointAt(int x, int y) const;
    bool CubeAt(int x, int y) const { return scene_.CubeAt(x, y); }
    int DieAt(int x, int y) const { return dv::DieAt(dice_.PlayerDieOrigin, x, y); }
    // The line (1..3) of the open message panel under the board point, 0 for none.
    int PanelLineAt(const MessagePanel& panel, int x, int y) const {
        if (panelLayer_ < 0) return 0;
        return dv::PanelLineAt(panel, QPoint(x, y) - PanelPlace(scene_.Flat()));
    }
    // After a change of board type, Flip sides, checker type or inversion; the pictures of a
    // board no longer shown are let go.
    void ApplyBoardType();
    // The board redrawn after an option change, the dice as they were (values, dimming) on their
    // new places and faces: at once, or with the checkers and dice faded out and in (Flip sides).
    void RedrawForOptions(bool fade);

    LayeredImage& Surface() { return surface_; }
    BoardScene& Scene() { return scene_; }
    const BoardScene& Scene() const { return scene_; }
    DiceDrawing& Dice() { return dice_; }
    CheckerGlide& Glide() { return glide_; }
    const RefusalSign& Refusals() const { return refusal_; }
    const BoardNotice& Notice() const { return notice_; }
    CheckerDrag& Drag() { return drag_; }
    bool OnBearOffTray(int x, int y) const;
    SidePlates& Plates() { return plates_; }
    StatusTexts& Status() { return status_; }
    PictureList& Pictures() { return pictures_; }
    bool PanelOpen() const { return panelLayer_ >= 0; }

    // The main screen's part: the round game buttons' states, and the panel's yes / no buttons
    // (count 0..2 and their top on the board surface).
    std::function<void()> OnGameButtons;
    // Called after the score bar has been redrawn (the title bar follows it).
    std::function<void()> OnScoreBar;
    std::function<void(PanelButtons buttons, int top)> OnPanelButtons;
    // The mouse cursor on the board surface, for HoverSlot (none: no slot).
    std::function<std::optional<QPoint>()> CursorOnBoard;

  private:
    // Checkers and dice at firstAlpha, firstAlpha + step, ... with a repaint and a wait each.
    void Fade(int firstAlpha, int step, int steps, const std::function<void(int)>& diceAt);
    void Repaint() { surface_.RepaintNow(); }

    Waiter& waiter_;
    LayeredImage surface_{QSize(SurfaceWidth, SurfaceHeight)};
    PictureList pictures_;
    BoardScene scene_;
    DiceDrawing dice_;
    CheckerGlide glide_;
    RefusalSign refusal_;
    BoardNotice notice_{scene_};
    CheckerDrag drag_{scene_};
    SidePlates plates_;
    StatusTexts status_;
    int panelLayer_ = -1;
};

} // namespace dv
