// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/opening_book.h"

#include <gtest/gtest.h>

#include <memory>

#include "ai/play_choice.h"
#include "test_board.h"

using namespace dv;

namespace {

struct BookRow {
    int high, low;
    const char* above;     // r > 50
    const char* atOrBelow; // r <= 50
};

constexpr BookRow kRows[] = {
    {1, 1, "8-1, 8-1, 6-1, 6-1", "8-1, 8-1, 6-1, 6-1"},
    {2, 2, "24-2, 24-2, 22-2, 22-2", "13-2, 13-2, 6-2, 6-2"},
    {3, 3, "24-3, 24-3, 8-3, 8-3", "24-3, 24-3, 8-3, 8-3"},
    {4, 4, "24-4, 24-4, 13-4, 13-4", "24-4, 24-4, 13-4, 13-4"},
    {5, 5, "13-5, 13-5, 8-5, 8-5", "13-5, 13-5, 8-5, 8-5"},
    {6, 6, "24-6, 24-6, 13-6, 13-6", "24-6, 24-6, 13-6, 13-6"},
    {2, 1, "13-2, 6-1", "24-1, 13-2"},
    {3, 1, "8-3, 6-1", "8-3, 6-1"},
    {4, 1, "24-1, 13-4", "13-4, 6-1"},
    {5, 1, "24-1, 13-5", "13-5, 6-1"},
    {6, 1, "13-6, 8-1", "13-6, 8-1"},
    {3, 2, "24-3, 13-2", "13-3, 13-2"},
    {4, 2, "8-4, 6-2", "8-4, 6-2"},
    {5, 2, "13-2, 13-5", "24-2, 13-5"},
    {6, 2, "24-6, 13-2", "24-6, 18-2"},
    {4, 3, "13-3, 13-4", "24-4, 13-3"},
    {5, 3, "8-5, 6-3", "8-5, 6-3"},
    {6, 3, "24-6, 13-3", "24-6, 18-3"},
    {5, 4, "24-4, 13-5", "13-5, 13-4"},
    {6, 4, "24-6, 18-4", "24-6, 13-4"},
    {6, 5, "24-6, 18-5", "24-6, 18-5"},
};

// The Player's version of a Computer entry: every point p becomes 25 - p.
std::string Mirrored(const TPlay& computer) {
    TPlay p = computer;
    for (TMove& m : p.Pair)
        if (m.Die != 0) m.Point = static_cast<uint8_t>(25 - m.Point);
    return FormatPlayPairs(p);
}

} // namespace

TEST(OpeningBook, EveryRollInEitherOrderForBothValuesOfR) {
    for (const BookRow& row : kRows) {
        for (int r : {51, 99, 50, 0}) {
            const char* expected = r > 50 ? row.above : row.atOrBelow;
            int draws = 0;
            const Random100 random = [&] {
                ++draws;
                return r;
            };
            for (auto [d1, d2] : {std::pair{row.high, row.low}, std::pair{row.low, row.high}}) {
                const TPlay c = OpeningPlay(Side::Computer, d1, d2, random);
                EXPECT_EQ(FormatPlayPairs(c), expected) << d1 << "-" << d2 << " r=" << r;
                EXPECT_EQ(FormatPlayPairs(OpeningPlay(Side::Player, d1, d2, random)), Mirrored(c));
            }
            // r is drawn once per entry, and only where the book offers two plays.
            const bool choice = std::string(row.above) != row.atOrBelow;
            EXPECT_EQ(draws, choice ? 4 : 0) << row.high << "-" << row.low;
        }
    }
}

TEST(OpeningBook, UsedOnlyForTheFirstRollFromTheStartingPosition) {
    auto s = std::make_unique<PlayList>();
    TBoardState start;
    SetInitialPosition(start);
    int draws = 0;
    const Random100 random = [&] {
        ++draws;
        return 0;
    };
    // The Computer's first roll 6-5, before the Player has rolled: 24/18 18/13, no search.
    const TTurnSnapshot c65 = test::MakeSnapshot(start, 6, 5, 0);
    EXPECT_EQ(FormatPlayPairs(ChooseComputerPlay(*s, c65, {}, {0, 1}, random)), "24-6, 18-5");
    // The Player's first roll 2-1 with r <= 50: 1/2 12/14 (the mirror of 24/23 13/11).
    const TTurnSnapshot p21 = test::MakeSnapshot(start, 2, 1, 1);
    EXPECT_EQ(FormatPlayPairs(ChoosePlayerPlay(*s, p21, {}, {1, 0}, random)), "1-1, 12-2");
    EXPECT_EQ(draws, 1);

    // Once the other side has rolled the book is not consulted.
    const TTurnSnapshot c21 = test::MakeSnapshot(start, 2, 1, 0);
    EXPECT_EQ(PlayDiceTotal(ChooseComputerPlay(*s, c21, {}, {1, 1}, random)), 3);
    EXPECT_EQ(PlayDiceTotal(ChoosePlayerPlay(*s, p21, {}, {1, 1}, random)), 3);
    EXPECT_EQ(draws, 1);

    // A game begun from another position: the book's 24/18 18/13 would move a checker that is
    // not there; the Computer searches instead.
    const TBoardState other =
        test::MakeBoard({{1, 2}, {12, 5}, {17, 3}, {19, 5}}, {{13, 7}, {8, 3}, {6, 5}});
    const TPlay p = ChooseComputerPlay(*s, test::MakeSnapshot(other, 6, 5, 0), {}, {0, 1}, random);
    EXPECT_NE(FormatPlayPairs(p), "24-6, 18-5");
    EXPECT_EQ(PlayDiceTotal(p), 11);
}
