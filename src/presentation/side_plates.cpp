// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/side_plates.h"

#include <algorithm>

#include "presentation/board_skins.h"
#include "presentation/board_text.h"

namespace dv {

namespace {
constexpr QRgb PipsColour = 0xFF808080;
constexpr QRgb ScoreColour = 0xFFDFB014;
constexpr QRgb IdleColour = 0xFF303030;
} // namespace

SidePlates::SidePlates(PictureList& pictures) : pictures_(pictures) {
    for (LayeredImage* plate : {&PlayerPips, &ComputerPips, &ComputerScore, &PlayerScore,
                                &ComputerButton, &PlayerButton, &Stars}) {
        const int l = plate->AddLayer();
        plate->SetRect(l, QRectF(QPointF(0, 0), plate->Size()));
    }
}

void SidePlates::SetPlate(LayeredImage& plate, const QImage& picture) {
    plate.SetPicture(0, picture);
    plate.RepaintNow();
}

void SidePlates::Draw(const SceneModel& model) {
    const TMainBoard& b = *model.Board;
    const TMatchState& m = *model.Match;
    const bool game = model.GameInProgress(), match = m.MatchInProgress != 0;
    const QFont font = BoardFont(1152);
    struct NumberPlate {
        LayeredImage& Plate;
        int Picture;
        long Value;
        QRgb Colour;
    } numbers[4] = {
        {PlayerPips, Picture::PipsPlatePlayer, b.PlayerPips, game ? PipsColour : IdleColour},
        {ComputerPips, Picture::PipsPlateComputer, b.ComputerPips, game ? PipsColour : IdleColour},
        {ComputerScore, Picture::ScorePlate, static_cast<long>(m.ComputerScore),
         match ? ScoreColour : IdleColour},
        {PlayerScore, Picture::ScorePlate, static_cast<long>(m.PlayerScore),
         match ? ScoreColour : IdleColour},
    };
    for (int i = 0; i < 4; ++i) {
        NumberPlate& n = numbers[i];
        Texts[i] = QString::number(n.Value);
        SetPlate(n.Plate, PlateWithText(pictures_.At(n.Picture), n.Plate.Size(), Texts[i], 4,
                                        n.Colour, font));
    }
    const bool playerToMove = m.PlayerTurn != 0;
    ComputerButtonPicture = !game          ? Picture::ComputerButtonNoGame
                            : playerToMove ? Picture::ComputerButton
                                           : Picture::ComputerButtonToMove;
    PlayerButtonPicture = !game          ? Picture::PlayerButtonNoGame
                          : playerToMove ? Picture::PlayerButtonToMove
                                         : Picture::PlayerButton;
    StarsPicture = !model.Settings->RatedMatches ? Picture::StarsPlateUnrated
                   : game ? Picture::StarsPlate + std::clamp(model.StarCount(), 0, 4)
                          : Picture::StarsPlate;
    SetPlate(ComputerButton, pictures_.At(ComputerButtonPicture));
    SetPlate(PlayerButton, pictures_.At(PlayerButtonPicture));
    SetPlate(Stars, pictures_.At(StarsPicture));
}

} // namespace dv
