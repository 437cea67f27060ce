// SPDX-License-Identifier: GPL-3.0-or-later
// "Save position" as a picture in the game window: the board as drawn, and once the Player has
// moved checkers the turn's start that the position file then holds, drawn as the board drew it.
#include <QImage>

#include <optional>

#include "game_window_fixture.h"

using namespace dv;
using namespace dv::test;

namespace {

using SavePositionPicture = GameWindowFixture;

// The mean difference of the grey levels of two pictures over the board's upper half, where the
// checkers played from the Player's 24 point stand (the notice of the opening roll, lower down,
// is on the board on show only).
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    const QRect upper(0, 0, 920, 300);
    for (int y = upper.top(); y <= upper.bottom(); ++y)
        for (int x = upper.left(); x <= upper.right(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (upper.width() * upper.height());
}

} // namespace

TEST_F(SavePositionPicture, AfterMovesThePictureShowsTheTurnsStartAsTheBoardDrewIt) {
    OpenForPlay();
    StartGame();
    PlayerRolled(6, 1);
    const std::filesystem::path folder = Paths().Saved();
    auto picture = [&](const char* name, const std::optional<TTurnSnapshot>& position) {
        const std::filesystem::path file = folder / name;
        EXPECT_TRUE(G().SaveBoardPicture(file, position)) << name;
        return QImage(QString::fromStdString(file.string()));
    };
    const QImage start = picture("start.jpg", std::nullopt);
    const TTurnSnapshot turnStart = S().Snapshot;
    ClickPoint(1); // a back checker plays the 6
    ASSERT_GT(S().MovesMade, 0);
    const QImage moved = picture("moved.jpg", std::nullopt);
    const QImage saved = picture("saved.jpg", turnStart);
    ASSERT_EQ(saved.size(), start.size());
    EXPECT_GT(MeanDifference(start, moved), 1.0);
    EXPECT_LT(MeanDifference(start, saved), 0.2);
}
