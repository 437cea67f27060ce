// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/board_skins.h"

#include "engine/board.h"

namespace dv {

namespace {
// The background picture of each board type (named by the labels of the "Select board" option).
const int Backgrounds[BoardTypeCount] = {137, 68, 111, 138, 139, 110, 67, 2, 96, 95};

// Light / dark picture of each checker set, per use (flat checker, 3D checker, flat tray, 3D tray).
const int CheckerPictures[4][4][2] = {
    {{0, 1}, {15, 73}, {55, 56}, {20, 21}},
    {{16, 17}, {18, 19}, {66, 82}, {24, 25}},
    {{26, 27}, {28, 29}, {57, 58}, {30, 31}},
    {{32, 33}, {36, 37}, {34, 35}, {47, 48}},
};

int ClampBoard(int board) {
    return board >= 0 && board < BoardTypeCount ? board : 0;
}
} // namespace

int BackgroundPicture(int board) {
    return Backgrounds[ClampBoard(board)];
}

bool IsLightSide(uint8_t side, bool checkerInversion) {
    return (side == PlayerSide) != checkerInversion;
}

int CheckerPicture(uint8_t side, CheckerUse use, int checkerType, bool checkerInversion) {
    const int type = checkerType >= 0 && checkerType < 4 ? checkerType : 0;
    return CheckerPictures[type][static_cast<int>(use)]
                          [IsLightSide(side, checkerInversion) ? 0 : 1];
}

int BoardCheckerPicture(bool flat, uint8_t side, int checkerType, bool checkerInversion) {
    return CheckerPicture(side, flat ? CheckerUse::FlatChecker : CheckerUse::Checker3D, checkerType,
                          checkerInversion);
}

int TrayPiecePicture(bool flat, uint8_t side, int checkerType, bool checkerInversion) {
    return CheckerPicture(side, flat ? CheckerUse::FlatTray : CheckerUse::Tray3D, checkerType,
                          checkerInversion);
}

int CubePicture(bool flat, int cubeValue) {
    // Faces in the order 2, 4, 8, 16, 32, 64.
    static const int flatFaces[6] = {41, 42, 43, 44, 45, 46};
    static const int faces3D[6] = {52, 69, 70, 71, 72, 51};
    int i = 5;
    for (int v = 2, k = 0; k < 6; v *= 2, ++k)
        if (v == cubeValue) i = k;
    return flat ? flatFaces[i] : faces3D[i];
}

int DieFacePicture(bool flat, bool light, int value) {
    if (flat) return (light ? 9 : 3) + value - 1;
    return (light ? 83 : 89) + value - 1;
}

} // namespace dv
