// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/position_picture.h"

#include <QPainter>

#include "records/position_load.h"

namespace dv {

PositionPicture::PositionPicture() {
    view_.Bind({&board_, &match_, &settings_, nullptr, nullptr, nullptr});
}

void PositionPicture::Draw(const TTurnSnapshot& position, const TSettings& settings) {
    settings_ = settings;
    match_ = TMatchState{};
    TPositionTarget target{board_, snapshot_, match_, settings_, sounds_};
    ApplySnapshot(position, target);
    match_.GameInProgress = 1;
    view_.ApplyBoardType();
    view_.RedrawBoard(true);
    view_.DrawDice(match_.PlayerTurn ? PlayerSide : ComputerSide, board_.Dice1, board_.Dice2, 255,
                   255, false);
}

QImage PositionPicture::Image() {
    // The boards stand on nothing; in the picture they stand on the window's dark grain colour.
    QImage picture(VisibleWidth, VisibleHeight, QImage::Format_RGB32);
    picture.fill(QColor(0x1e, 0x1b, 0x19));
    QPainter p(&picture);
    p.drawImage(0, 0, view_.Surface().Surface(), 0, 0, VisibleWidth, VisibleHeight);
    return picture;
}

} // namespace dv
