// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small plates beside the board: the pip counts, the match scores, the two side buttons and
// the Player's stars. Each is a small layered image with one layer; the main screen places them.
#include "ports/scene_model.h"
#include "presentation/layered_image.h"
#include "presentation/picture_list.h"

namespace dv {

class SidePlates {
  public:
    explicit SidePlates(PictureList& pictures);

    // The surfaces, one a plate.
    LayeredImage PlayerPips{QSize(52, 30)};     // the Player's pips [Image325]
    LayeredImage ComputerPips{QSize(52, 30)};   // the Computer's pips [Image326]
    LayeredImage ComputerScore{QSize(52, 30)};  // the Computer's match score [Image327]
    LayeredImage PlayerScore{QSize(52, 30)};    // the Player's match score [Image328]
    LayeredImage ComputerButton{QSize(51, 51)}; // the Computer's side button [Image329]
    LayeredImage PlayerButton{QSize(51, 51)};   // the Player's side button [Image330]
    LayeredImage Stars{QSize(51, 51)};          // the Player's stars [Image331]

    // Redraws the six plates from the model (the badges are the board's).
    void Draw(const SceneModel& model);
    // Picture index shown by each side button and the stars plate, and the texts of the four
    // number plates, as last drawn.
    int ComputerButtonPicture = 0;
    int PlayerButtonPicture = 0;
    int StarsPicture = 0;
    QString Texts[4]; // PlayerPips, ComputerPips, ComputerScore, PlayerScore

  private:
    void SetPlate(LayeredImage& plate, const QImage& picture);
    PictureList& pictures_;
};

} // namespace dv
