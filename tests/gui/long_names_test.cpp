// SPDX-License-Identifier: GPL-3.0-or-later
// A name of 20 characters, the widest the players list allows, shows whole where a name is
// shown alone and where its column is wide enough (drawn smaller when it must); where a column
// is narrower it is cut with "…" and shows the whole name as its tooltip.
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "presentation/grid_table.h"
#include "presentation/screen_parts.h"
#include "records/history.h"
#include "screen_fixture.h"
#include "screens/history_screen.h"

using namespace dv;

namespace {

const QString Widest(20, QChar('W'));

} // namespace

TEST(LongNames, TheWidestNameFitsWhereverItsPlaceIsWideEnough) {
    struct Case {
        const char* where;
        int width;
        bool bold;
        int smallest;
        bool whole;
    } cases[] = {
        {"a selected row of the players and Top 20 name columns", 290 - 12, true, SmallestFitPixels,
         true},
        {"the history's name column", 200 - 12, false, SmallestFitPixels, false},
        {"the Send data window's name", 232, true, 10, true},
    };
    for (const Case& c : cases) {
        const FittedText fitted = FitText(Widest, 15, c.bold, c.width, c.smallest);
        EXPECT_EQ(!fitted.Cut, c.whole) << c.where;
        EXPECT_LE(QFontMetrics(fitted.Font).horizontalAdvance(fitted.Text), c.width) << c.where;
        EXPECT_EQ(fitted.Text == Widest, c.whole) << c.where;
    }
    // A name that fits keeps the normal size.
    EXPECT_EQ(FitText(QStringLiteral("Ann"), 15, true, 100).Font.pixelSize(), 15);
}

class LongNamesInHistory : public test::ScreenFixture {};

TEST_F(LongNamesInHistory, ACutNameShowsWholeAsItsTooltip) {
    H().G.History().Load(); // an empty data folder: an empty history
    for (const QString& name : {Widest, QStringLiteral("Ann")}) {
        THistoryEntry e;
        e.Name = name.toStdString();
        e.MatchLength = 3;
        e.Rating = 1500;
        ASSERT_TRUE(H().G.History().Add(e, SystemGridRandom()));
    }
    HistoryScreen screen(Main(), Context(), H().G.History());
    screen.show();
    auto* grid = screen.findChild<GridTable*>(QStringLiteral("history-grid"));
    ASSERT_NE(grid, nullptr);
    const auto tipOf = [&](int row) {
        const QRect cell = grid->visualRect(grid->Model()->index(row, 1));
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const int widestRow =
        grid->Model()->data(grid->Model()->index(1, 1), Qt::DisplayRole).toString() == Widest ? 1
                                                                                              : 2;
    EXPECT_EQ(tipOf(3 - widestRow), QString()); // a short name needs no tooltip
    EXPECT_EQ(tipOf(widestRow), Widest);
}
