#include "presentation/dice_drawing.h"

#include "presentation/animation_tables.h"
#include "presentation/board_skins.h"

namespace dv {

DiceDrawing::DiceDrawing(BoardScene& scene, Waiter& waiter) : scene_(scene), waiter_(waiter) {}

int DiceDrawing::RandomFace() {
    return std::uniform_int_distribution<int>(1, 6)(Random);
}

void DiceDrawing::DrawSigns() {
    // The two dice never start towards each other.
    do {
        for (int& s : JiggleSign)
            s = std::bernoulli_distribution(0.5)(Random) ? 1 : -1;
    } while (JiggleSign[0] == -1 && JiggleSign[1] == 1);
}

void DiceDrawing::PlaceDice(bool lift) {
    const bool flat = scene_.Flat();
    const bool playerRight = PlayerDiceOnRight(scene_.Model().Flip());
    LayeredImage& s = scene_.Surface();
    for (int die = 1; die <= 2; ++die) {
        BoardRect player = DiceRestRect(flat, playerRight, die);
        const BoardRect computer = DiceRestRect(flat, !playerRight, die);
        if (lift && scene_.Model().Selected() == die) player.Top -= DieLift;
        PlayerDieOrigin[die - 1] = {player.Left, player.Top};
        s.SetRect(PlayerDiceLayer + die - 1,
                  QRectF(player.Left, player.Top, player.Width, player.Height));
        s.SetRect(ComputerDiceLayer + die - 1,
                  QRectF(computer.Left, computer.Top, computer.Width, computer.Height));
    }
}

bool DiceDrawing::MirroredFor(uint8_t side) const {
    if (scene_.Flat()) return false;
    const bool flip = scene_.Model().Flip();
    return side == PlayerSide ? !flip : flip;
}

void DiceDrawing::SetDie(int layer, bool light, int value, int alpha, int k, int xSign, int ySign) {
    LayeredImage& s = scene_.Surface();
    if (value == 0) {
        s.SetAlpha(layer, 0);
        return;
    }
    s.SetPicture(layer, scene_.Pictures().At(DieFacePicture(scene_.Flat(), light, value)));
    s.SetAlpha(layer, alpha);
    if (k != 0)
        s.SetRect(layer, s.Rect(layer).translated(JiggleDX[k] * xSign, -JiggleDY[k] * ySign));
}

void DiceDrawing::DrawDiceFrame(uint8_t side, int v1, int v2, int a1, int a2, int k) {
    LayeredImage& s = scene_.Surface();
    const int first = side == PlayerSide ? PlayerDiceLayer : ComputerDiceLayer;
    const int other = side == PlayerSide ? ComputerDiceLayer : PlayerDiceLayer;
    s.SetAlpha(other, 0);
    s.SetAlpha(other + 1, 0);
    const bool light = IsLightSide(side, scene_.Model().Inversion());
    s.SetMirror(first, MirroredFor(side));
    s.SetMirror(first + 1, MirroredFor(side));
    SetDie(first, light, v1, a1, k, JiggleSign[0], JiggleSign[2]);
    SetDie(first + 1, light, v2, a2, k, JiggleSign[1], JiggleSign[3]);
    s.RepaintNow();
}

void DiceDrawing::DrawDice(uint8_t cul, int v1, int v2, int pr1, int pr2, bool ani) {
    PlaceDice(false);
    DrawSigns();
    if (ani && scene_.Model().Settings->DiceAnimation) {
        for (int k = 1; k <= DiceRollFrames; ++k) {
            waiter_.Delay(DiceFrameWaitMs);
            DrawDiceFrame(cul, RandomFace(), RandomFace(), 255, 255, k);
        }
        waiter_.Delay(DiceAfterRollWaitMs);
    }
    PlaceDice(true);
    waiter_.Delay(DiceLiftWaitMs);
    DrawDiceFrame(cul, v1, v2, pr1, pr2, 0);
    waiter_.Delay(DiceFinalWaitMs);
    DiceShown = true;
}

void DiceDrawing::ShowOpeningRoll(int playerDie, int computerDie) {
    LayeredImage& s = scene_.Surface();
    PlaceDice(false);
    DrawSigns();
    const bool inversion = scene_.Model().Inversion();
    // The Player's die on the Player's first place, the Computer's on the Computer's second.
    const int playerLayer = PlayerDiceLayer, computerLayer = ComputerDiceLayer + 1;
    auto frame = [&](int pd, int cd, int k) {
        waiter_.Delay(DiceFrameWaitMs);
        s.SetAlpha(PlayerDiceLayer + 1, 0);
        s.SetAlpha(ComputerDiceLayer, 0);
        s.SetMirror(playerLayer, MirroredFor(PlayerSide));
        s.SetMirror(computerLayer, MirroredFor(ComputerSide));
        SetDie(playerLayer, IsLightSide(PlayerSide, inversion), pd, 255, k, JiggleSign[0],
               JiggleSign[2]);
        SetDie(computerLayer, IsLightSide(ComputerSide, inversion), cd, 255, k, JiggleSign[1],
               JiggleSign[3]);
        s.RepaintNow();
    };
    if (scene_.Model().Settings->DiceAnimation)
        for (int k = 1; k <= DiceRollFrames; ++k)
            frame(RandomFace(), RandomFace(), k);
    frame(playerDie, computerDie, 0);
    DiceShown = true;
}

} // namespace dv
