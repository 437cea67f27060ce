#pragma once
// The dice on the board surface: at rest, rolling (16 jiggle frames of random faces), dimmed by
// the master alphas the game passes, and the opening roll with one die per side.
#include <random>

#include "ports/waiter.h"
#include "presentation/board_scene.h"

namespace dv {

class DiceDrawing {
  public:
    DiceDrawing(BoardScene& scene, Waiter& waiter);

    // Draws the dice of side `cul` with values v1, v2 (0 = no die) and alphas pr1, pr2, rolling
    // them first when `ani` is true and Dice animation is on.
    void DrawDice(uint8_t cul, int v1, int v2, int pr1, int pr2, bool ani);
    // One frame: the side's two dice with their faces and alphas, moved by jiggle offset k (0
    // does not move), the other pair hidden, and one repaint.
    void DrawDiceFrame(uint8_t side, int v1, int v2, int a1, int a2, int k);
    void ShowOpeningRoll(int playerDie, int computerDie);
    // The four dice layers at rest; with lift the Player's selected die 3 pixels higher.
    void PlaceDice(bool lift);

    BoardPoint PlayerDieOrigin[2];
    bool DiceShown = false;
    int JiggleSign[4] = {1, 1, 1, 1}; // x of die 1, x of die 2, y of die 1, y of die 2
    std::mt19937 Random{std::random_device{}()};

  private:
    void DrawSigns();
    int RandomFace();
    void SetDie(int layer, bool light, int value, int alpha, int k, int xSign, int ySign);
    bool MirroredFor(uint8_t side) const;

    BoardScene& scene_;
    Waiter& waiter_;
};

} // namespace dv
