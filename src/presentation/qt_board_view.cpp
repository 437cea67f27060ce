// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/qt_board_view.h"

#include "control/game_state.h"
#include "presentation/animation_tables.h"
#include "presentation/message_panel_drawing.h"

namespace dv {

namespace {
// Opens a begin/end update of the board surface for one operation.
class SurfaceUpdate {
  public:
    explicit SurfaceUpdate(LayeredImage& s) : s_(s) { s_.BeginUpdate(); }
    ~SurfaceUpdate() { s_.EndUpdate(); }

  private:
    LayeredImage& s_;
};

int CubeTopFor(bool flat, CubeSpot spot) {
    switch (spot) {
    case CubeSpot::OnPlayersSide:
        return CubeTop(flat, 2, dv::PlayerSide);
    case CubeSpot::OnComputersSide:
        return CubeTop(flat, 2, dv::ComputerSide);
    default:
        return CubeTop(flat, 1, dv::ComputerSide);
    }
}

CubeSpot SpotOf(const TMatchState& m) {
    if (m.CubeValue <= 1) return CubeSpot::Centre;
    return m.CubeOwner == PlayerSide ? CubeSpot::OnPlayersSide : CubeSpot::OnComputersSide;
}
} // namespace

QtBoardView::QtBoardView(Waiter& waiter)
    : waiter_(waiter), scene_(surface_, pictures_), dice_(scene_, waiter), glide_(scene_, waiter),
      refusal_(scene_, dice_, waiter), plates_(pictures_), status_(pictures_) {
    scene_.BuildLayers();
}

void QtBoardView::Bind(const SceneModel& model) {
    SurfaceUpdate update(surface_);
    scene_.Bind(model);
}

void QtBoardView::ApplyBoardType() {
    scene_.ApplyBoardType();
    pictures_.ReleaseUnused();
}

void QtBoardView::DealBoard() {
    {
        SurfaceUpdate update(surface_);
        scene_.FillDisplayOrder();
        scene_.PlaceAllFromModel();
        scene_.SetCheckerAlpha(0);
        scene_.SetCubeAt(CubeTopFor(scene_.Flat(), CubeSpot::Centre));
    }
    RefreshSidePlates();
    Repaint();
}

void QtBoardView::RedrawBoard(bool allShown) {
    {
        SurfaceUpdate update(surface_);
        scene_.FillDisplayOrder();
        scene_.SetCubeAt(CubeTopFor(scene_.Flat(), SpotOf(*Model().Match)));
        plates_.Draw(Model());
        scene_.DrawCountBadges();
        scene_.PlaceAllFromModel();
        scene_.SetCheckerAlpha(allShown ? 255 : 0);
    }
    const TMainBoard& b = *Model().Board;
    dice_.DrawDice(Model().SideToMove(), b.Dice1, b.Dice2, 0, 0, false);
    scene_.DrawPointMarkers(true);
    Repaint();
}

void QtBoardView::RefreshSidePlates() {
    plates_.Draw(Model());
    scene_.DrawCountBadges();
    Repaint();
    if (OnScoreBar) OnScoreBar();
}

void QtBoardView::DrawPointMarkers(bool always) {
    if (scene_.DrawPointMarkers(always)) Repaint();
}

void QtBoardView::Fade(int firstAlpha, int step, int steps,
                       const std::function<void(int)>& diceAt) {
    for (int i = 0; i < steps; ++i) {
        const int alpha = firstAlpha + step * i;
        scene_.SetCheckerAlpha(alpha);
        diceAt(alpha);
        Repaint();
        waiter_.Delay(FadeStepWaitMs);
    }
}

void QtBoardView::FadeCheckersIn() {
    waiter_.Delay(FadeStepWaitMs);
    Fade(30, 25, 10, [this](int alpha) { dice_.SetPairAlpha(Model().SideToMove(), alpha); });
}

void QtBoardView::FadeCheckersOut() {
    Fade(250, -25, 11, [this](int alpha) { dice_.SetPairAlpha(Model().SideToMove(), alpha); });
}

void QtBoardView::RedrawForOptions(bool fade) {
    const DiceAtRest dice = dice_.AtRest();
    const auto diceAt = [&](int strength) { dice_.DrawAtRest(dice, strength); };
    if (!fade) {
        RedrawBoard(true);
        diceAt(255);
        return;
    }
    Fade(250, -25, 11, diceAt);
    RedrawBoard(false);
    waiter_.Delay(FadeStepWaitMs);
    Fade(30, 25, 10, diceAt);
}

void QtBoardView::SetGameButtons() {
    plates_.Draw(Model());
    if (OnGameButtons) OnGameButtons();
}

void QtBoardView::PlaceDice(bool lift) {
    dice_.PlaceDice(lift);
    Repaint();
}

void QtBoardView::ShowCube(CubeSpot spot, bool slide) {
    const bool flat = scene_.Flat();
    const int target = CubeTopFor(flat, spot);
    if (!slide) {
        scene_.SetCubeAt(target);
        Repaint();
        return;
    }
    int top = scene_.CubeRect().Top;
    scene_.SetCubeAt(top); // the new face first
    while (top != target) {
        top = top < target ? std::min(top + CubeSlideStep, target)
                           : std::max(top - CubeSlideStep, target);
        scene_.SetCubeAt(top);
        Repaint();
        waiter_.Delay(CubeSlideWaitMs);
    }
    Repaint();
}

void QtBoardView::ShowMessagePanel(const MessagePanel& panel) {
    if (panelLayer_ < 0) panelLayer_ = surface_.AddLayer();
    const QPoint at = PanelPlace(scene_.Flat());
    const QImage img = DrawMessagePanel(pictures_, panel, scene_.Flat());
    surface_.SetPicture(panelLayer_, img);
    surface_.SetRect(panelLayer_, QRectF(at, img.deviceIndependentSize()));
    Repaint();
    if (OnPanelButtons) OnPanelButtons(panel.Buttons, PanelButtonTop(scene_.Flat()));
}

void QtBoardView::RedrawMessagePanel(const MessagePanel& panel) {
    if (panelLayer_ < 0) return;
    surface_.SetPicture(panelLayer_, DrawMessagePanel(pictures_, panel, scene_.Flat()));
    Repaint();
}

void QtBoardView::HideMessagePanel() {
    if (OnPanelButtons) OnPanelButtons(PanelButtons::None, PanelButtonTop(scene_.Flat()));
    if (panelLayer_ < 0) return;
    surface_.RemoveLayer(panelLayer_);
    panelLayer_ = -1;
    Repaint();
}

void QtBoardView::ShowTip(const std::string& text) {
    status_.ShowTip(QString::fromStdString(text));
}
void QtBoardView::ShowNotice(const std::string& text) {
    notice_.Show(QString::fromStdString(text));
}
void QtBoardView::ShowClock(const std::string& text) {
    status_.ShowClock(QString::fromStdString(text));
}
void QtBoardView::AdvanceTextCountdowns() {
    status_.Advance(Model().GameInProgress());
    refusal_.Advance();
    notice_.Advance();
}

bool QtBoardView::OnBearOffTray(int x, int y) const {
    return dv::OnBearOffTray(scene_.Flat(), scene_.Model().Flip(), x, y);
}

int QtBoardView::PointAt(int x, int y) const {
    return dv::PointAt(scene_.Flat(), x, y);
}

int QtBoardView::HoverSlot() {
    if (!CursorOnBoard) return 0;
    const std::optional<QPoint> at = CursorOnBoard();
    return at ? PointAt(at->x(), at->y()) : 0;
}

} // namespace dv
