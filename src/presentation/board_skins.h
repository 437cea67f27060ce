// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the boards and checker sets, by their index in the picture list: backgrounds,
// checkers and tray pieces, cube and dice faces, plates and buttons of the score bar.
#include <cstdint>

namespace dv {

constexpr int BoardTypeCount = 10;

// The background picture of board type 0..9 (the settings screen names them by the labels of
// the "Select board" option).
int BackgroundPicture(int board);

// What a checker picture is used for.
enum class CheckerUse { FlatChecker, Checker3D, FlatTray, Tray3D };

// The light picture for the Player and the dark one for the Computer, swapped by inversion.
bool IsLightSide(uint8_t side, bool checkerInversion);
int CheckerPicture(uint8_t side, CheckerUse use, int checkerType, bool checkerInversion);
// The checker drawn on points and on the bar, and the tray piece, for the board family.
int BoardCheckerPicture(bool flat, uint8_t side, int checkerType, bool checkerInversion);
int TrayPiecePicture(bool flat, uint8_t side, int checkerType, bool checkerInversion);

// Cube face for a cube value (value 1 shows the face 64).
int CubePicture(bool flat, int cubeValue);
// Die face 1..6, light or dark.
int DieFacePicture(bool flat, bool light, int value);

namespace Picture {
constexpr int PipsPlatePlayer = 39;
constexpr int PipsPlateComputer = 141;
constexpr int ScorePlate = 142;
constexpr int MarkerDot = 40;
constexpr int BadgePlate = 65;
constexpr int MessagePanel = 112;
constexpr int ComputerButton = 143;
constexpr int ComputerButtonNoGame = 144;
constexpr int PlayerButton = 145;
constexpr int PlayerButtonNoGame = 146;
constexpr int ComputerButtonToMove = 147;
constexpr int PlayerButtonToMove = 148;
constexpr int StarsPlate = 149; // + Stars 0..4
constexpr int StarsPlateUnrated = 154;
constexpr int Count = 157;
} // namespace Picture

} // namespace dv
