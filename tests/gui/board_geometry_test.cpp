// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "presentation/board_geometry.h"
#include "presentation/board_skins.h"

using namespace dv;

namespace {
constexpr bool Flat = true;
constexpr bool ThreeD = false;
} // namespace

TEST(DisplayOrder, MapsPointsToSlotsAndIsItsOwnInverse) {
    TDisplayOrder order;
    FillDisplayOrder(order, false);
    EXPECT_EQ(order[1], 12);
    EXPECT_EQ(order[12], 1);
    EXPECT_EQ(order[13], 24);
    EXPECT_EQ(order[24], 13);
    for (int p = 1; p <= 24; ++p)
        EXPECT_EQ(order[order[p]], p);
    FillDisplayOrder(order, true);
    EXPECT_EQ(order[1], 1);
    EXPECT_EQ(order[24], 24);
}

TEST(StackPosition, FlatRowsFollowTheColumnAndStackTables) {
    struct Case {
        int slot, s;
        BoardRect rect;
    } cases[] = {
        {1, 1, {102, 38, 60, 60}},   {12, 1, {758, 38, 60, 60}},   {1, 15, {102, 140, 60, 60}},
        {6, 6, {372, 64, 60, 60}},   {13, 1, {758, 584, 60, 60}},  {24, 1, {102, 584, 60, 60}},
        {18, 5, {488, 380, 60, 60}}, {19, 15, {372, 482, 60, 60}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StackPosition(Flat, c.slot, c.s), c.rect) << c.slot << "/" << c.s;
    // The 15th checker lies exactly over the 3rd.
    EXPECT_EQ(StackPosition(Flat, 4, 15), StackPosition(Flat, 4, 3));
}

TEST(StackPosition, ThreeDRowsSlantAndShrinkPerStack) {
    struct Case {
        int slot, s;
        BoardRect rect;
    } cases[] = {
        {1, 1, {146, 81, 47, 49}},    {1, 5, {134, 251, 49, 53}},   {7, 3, {487, 164, 48, 51}},
        {12, 15, {731, 170, 48, 51}}, {13, 1, {757, 582, 54, 57}},  {24, 1, {108, 582, 54, 57}},
        {24, 5, {123, 391, 51, 54}},  {13, 12, {747, 443, 51, 54}}, {18, 9, {489, 422, 51, 54}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StackPosition(ThreeD, c.slot, c.s), c.rect) << c.slot << "/" << c.s;
}

TEST(BarAndTrays, PlacesTheKthCheckerAndPiece) {
    EXPECT_EQ(BarPosition(Flat, PlayerSide, 1), (BoardRect{430, 38, 60, 60}));
    EXPECT_EQ(BarPosition(Flat, ComputerSide, 3), (BoardRect{430, 576, 60, 60}));
    EXPECT_EQ(BarPosition(ThreeD, PlayerSide, 2), (BoardRect{438, 88, 44, 46}));
    EXPECT_EQ(BarPosition(ThreeD, ComputerSide, 2), (BoardRect{433, 582, 54, 57}));

    EXPECT_EQ(TrayPosition(Flat, false, PlayerSide, 1), (BoardRect{836, 381, 54, 24}));
    EXPECT_EQ(TrayPosition(Flat, true, ComputerSide, 1), (BoardRect{30, 275, 54, 24}));
    EXPECT_EQ(TrayPosition(Flat, false, ComputerSide, 15), (BoardRect{836, 51, 54, 24}));
    // 3D: the left follows the slanted tray line; sizes grow towards the viewer.
    EXPECT_EQ(TrayPosition(ThreeD, false, PlayerSide, 1), (BoardRect{814, 370, 51, 54}));
    EXPECT_EQ(TrayPosition(ThreeD, false, PlayerSide, 14), (BoardRect{829, 552, 54, 57}));
    EXPECT_EQ(TrayPosition(ThreeD, false, PlayerSide, 15), (BoardRect{830, 566, 54, 57}));
    EXPECT_EQ(TrayPosition(ThreeD, false, ComputerSide, 1), (BoardRect{804, 256, 50, 54}));
    EXPECT_EQ(TrayPosition(ThreeD, false, ComputerSide, 15), (BoardRect{790, 88, 47, 51}));
    EXPECT_EQ(TrayPosition(ThreeD, true, PlayerSide, 1), (BoardRect{54, 370, 51, 54}));
}

TEST(TrayLines, PassThroughTheirEndPoints) {
    EXPECT_DOUBLE_EQ(TrayLineX(false, 82), 790);
    EXPECT_DOUBLE_EQ(TrayLineX(false, 384), 815);
    EXPECT_NEAR(TrayLineX(true, 82), 80, 1e-9);
    EXPECT_NEAR(TrayLineX(true, 384), 53, 1e-9);
}

TEST(BearOffTarget, EndsInTheTrayOfTheRowTheCheckerLeaves) {
    EXPECT_EQ(BearOffTarget(Flat, false, 18, 0), (BoardPoint{836, 381}));
    EXPECT_EQ(BearOffTarget(Flat, false, 7, 2), (BoardPoint{836, 194}));
    EXPECT_EQ(BearOffTarget(Flat, true, 24, 3), (BoardPoint{30, 426}));
    EXPECT_EQ(BearOffTarget(ThreeD, false, 18, 1), (BoardPoint{814, 370}));
    EXPECT_EQ(BearOffTarget(ThreeD, false, 7, 0), (BoardPoint{805, 268}));
}

TEST(InFlightSize, ThreeDCheckersGrowBelowY280) {
    EXPECT_EQ(InFlightSize(Flat, 100), (CheckerSize{60, 60}));
    EXPECT_EQ(InFlightSize(ThreeD, 279), (CheckerSize{46, 48}));
    EXPECT_EQ(InFlightSize(ThreeD, 280), (CheckerSize{52, 55}));
}

TEST(Cube, TopsByOwnerAndFamily) {
    EXPECT_EQ(CubeTop(Flat, 1, PlayerSide), 310);
    EXPECT_EQ(CubeTop(ThreeD, 1, ComputerSide), 308);
    EXPECT_EQ(CubeTop(Flat, 2, PlayerSide), 370);
    EXPECT_EQ(CubeTop(ThreeD, 4, PlayerSide), 384);
    EXPECT_EQ(CubeTop(Flat, 8, ComputerSide), 250);
    EXPECT_EQ(CubeTop(ThreeD, 64, ComputerSide), 248);
    EXPECT_EQ(CubeRect(Flat, 310), (BoardRect{429, 310, 62, 63}));
    EXPECT_EQ(CubeRect(ThreeD, 308), (BoardRect{430, 308, 61, 71}));
}

TEST(Dice, RestRectangles) {
    EXPECT_EQ(DiceRestRect(Flat, false, 1), (BoardRect{220, 315, 49, 49}));
    EXPECT_EQ(DiceRestRect(Flat, true, 2), (BoardRect{659, 315, 49, 49}));
    EXPECT_EQ(DiceRestRect(ThreeD, false, 2), (BoardRect{287, 320, 49, 55}));
    EXPECT_EQ(DiceRestRect(ThreeD, true, 1), (BoardRect{588, 320, 49, 55}));
}

TEST(Dice, DieAtTestsDieOneFirstWithItsMargins) {
    const BoardPoint origin[2] = {{607, 315}, {659, 315}};
    EXPECT_EQ(DieAt(origin, 602, 310), 1);
    EXPECT_EQ(DieAt(origin, 658, 370), 1); // the margins of die 1 reach into die 2
    EXPECT_EQ(DieAt(origin, 659, 340), 2);
    EXPECT_EQ(DieAt(origin, 713, 370), 2);
    EXPECT_EQ(DieAt(origin, 714, 340), 0);
    EXPECT_EQ(DieAt(origin, 620, 371), 0);
}

TEST(MarkersAndBadges, Positions) {
    EXPECT_EQ(MarkerRect(Flat, false, 1), (BoardRect{123, 13, 20, 20}));
    EXPECT_EQ(MarkerRect(Flat, false, 13), (BoardRect{779, 641, 20, 20}));
    EXPECT_EQ(MarkerRect(ThreeD, false, 12), (BoardRect{742, 61, 20, 20}));
    EXPECT_EQ(MarkerRect(ThreeD, false, 24), (BoardRect{125, 641, 20, 20}));
    EXPECT_EQ(MarkerRect(Flat, true, BearOffMarker), (BoardRect{48, 641, 20, 20}));
    EXPECT_EQ(MarkerRect(ThreeD, false, BearOffMarker), (BoardRect{851, 641, 20, 20}));

    EXPECT_EQ(BadgeRect(Flat, false, PlayerBarBadge), (BoardRect{450, 13, 20, 20}));
    EXPECT_EQ(BadgeRect(ThreeD, false, PlayerBarBadge), (BoardRect{450, 61, 20, 20}));
    EXPECT_EQ(BadgeRect(ThreeD, false, ComputerBarBadge), (BoardRect{450, 641, 20, 20}));
    EXPECT_EQ(BadgeRect(Flat, true, PlayerOffBadge), (BoardRect{46, 356, 20, 20}));
    EXPECT_EQ(BadgeRect(ThreeD, false, PlayerOffBadge), (BoardRect{828, 354, 20, 20}));
    EXPECT_EQ(BadgeRect(Flat, false, ComputerOffBadge), (BoardRect{853, 299, 20, 20}));
    EXPECT_EQ(BadgeRect(ThreeD, true, ComputerOffBadge), (BoardRect{76, 309, 20, 20}));
}

TEST(PointAt, FlatBoard) {
    struct Case {
        int x, y, slot;
    } cases[] = {
        {105, 38, 1},   {158, 303, 1},  {159, 100, 2},  {428, 100, 6},  {429, 100, 0},
        {491, 38, 7},   {814, 303, 12}, {815, 100, 0},  {105, 635, 24}, {428, 370, 19},
        {491, 500, 18}, {814, 500, 13}, {104, 100, 0},  {200, 330, 0},  {600, 330, 0},
        {460, 0, 25},   {460, 330, 25}, {460, 767, 25}, {432, 200, 25}, {431, 200, 0},
        {488, 200, 25}, {489, 200, 0},  {200, 37, 0},   {200, 636, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointAt(Flat, c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST(PointAt, ThreeDBoardFollowsTheEdgeLines) {
    // At y = 83 the edges are at 149, 429, 490, 770; at y = 634 at 107, 430, 491, 812.
    EXPECT_EQ(EdgeLineX(1, 83), 149);
    EXPECT_EQ(EdgeLineX(4, 634), 812);
    EXPECT_EQ(EdgeLineX(2, 340), 429);
    struct Case {
        int x, y, slot;
    } cases[] = {
        {149, 83, 1},   {148, 83, 0},   {428, 83, 6},   {429, 83, 25},  {490, 83, 25},
        {491, 83, 7},   {769, 83, 12},  {770, 83, 0},   {107, 634, 24}, {429, 634, 19},
        {430, 634, 25}, {811, 634, 13}, {812, 634, 0},  {300, 340, 0},  {600, 340, 0},
        {460, 340, 25}, {460, 66, 25},  {460, 65, 0},   {460, 638, 0},  {300, 325, 4},
        {300, 360, 21}, {600, 359, 0},  {600, 360, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointAt(ThreeD, c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST(Skins, BackgroundsAndCheckerPictures) {
    EXPECT_EQ(BackgroundPicture(0), 137);
    EXPECT_EQ(BackgroundPicture(9), 95);
    EXPECT_EQ(CheckerPicture(PlayerSide, CheckerUse::FlatChecker, 0, false), 0);
    EXPECT_EQ(CheckerPicture(ComputerSide, CheckerUse::FlatChecker, 0, false), 1);
    EXPECT_EQ(CheckerPicture(PlayerSide, CheckerUse::Checker3D, 0, true), 73);
    EXPECT_EQ(CheckerPicture(ComputerSide, CheckerUse::Tray3D, 3, true), 47);
    EXPECT_EQ(CheckerPicture(ComputerSide, CheckerUse::FlatTray, 1, false), 82);
    // The simple set's tray pieces match its own checkers.
    EXPECT_EQ(CheckerPicture(ComputerSide, CheckerUse::FlatTray, 2, false), 58);
    EXPECT_EQ(CubePicture(Flat, 1), 46);
    EXPECT_EQ(CubePicture(Flat, 2), 41);
    EXPECT_EQ(CubePicture(ThreeD, 1), 51);
    EXPECT_EQ(CubePicture(ThreeD, 32), 72);
    EXPECT_EQ(DieFacePicture(Flat, true, 1), 9);
    EXPECT_EQ(DieFacePicture(ThreeD, false, 6), 94);
}
