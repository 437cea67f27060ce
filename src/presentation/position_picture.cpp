#include "presentation/position_picture.h"

#include "records/position_load.h"

namespace dv {

PositionPicture::PositionPicture() {
    view_.BindModel({&board_, &match_, &settings_, nullptr, nullptr, nullptr});
}

void PositionPicture::Draw(const TTurnSnapshot& position, const TSettings& settings) {
    settings_ = settings;
    match_ = TMatchState{};
    TPositionTarget target{board_, snapshot_, match_, settings_, sounds_};
    ApplySnapshot(position, target);
    match_.GameInProgress = 1;
    view_.ApplyBoardType();
    view_.RedrawBoard(true);
    view_.DrawDice(match_.PlayerTurn ? PlayerSide : ComputerSide, board_.Dice1, board_.Dice2, 255, 255,
               false);
}

QImage PositionPicture::Image() {
    return view_.Surface().Surface().copy(0, 0, VisibleWidth, VisibleHeight);
}

} // namespace dv
