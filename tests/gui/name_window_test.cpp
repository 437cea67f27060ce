// SPDX-License-Identifier: GPL-3.0-or-later
// The first start asks for the player's name: the name typed becomes the current player's, in
// the players list and its file; Escape keeps "Player".
#include <QLineEdit>

#include "game_window_fixture.h"
#include "records/players.h"
#include "screens/name_screen.h"

using namespace dv;
using namespace dv::test;

TEST_F(GameWindowFixture, TheFirstStartsNameIsThePlayersOrEscapeKeepsPlayer) {
    const struct {
        const char* Typed;
        Qt::Key Answer;
        const char* Name;
    } cases[] = {{"Bo", Qt::Key_Escape, "Player"}, {"Ann<>a", Qt::Key_Return, "Anna"}};
    for (const auto& c : cases) {
        Open();
        NameWindow& w = Windows().Name();
        w.Ask();
        ASSERT_TRUE(w.isVisible());
        QTest::keyClicks(w.NameField(), QString::fromLatin1(c.Typed));
        QTest::keyClick(w.NameField(), c.Answer);
        EXPECT_FALSE(w.isVisible()) << c.Typed;
        EXPECT_EQ(S().Profile.Name, c.Name) << c.Typed;
        EXPECT_EQ(G().Players().Grid().Cell(ColName, G().Players().SelectedRow()), c.Name)
            << c.Typed;
        Close(); // the next start reads what this one stored
    }
}
