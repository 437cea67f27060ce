// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the main window is within reach of the mouse: the menu of commands lists each
// one with its key, greys what cannot run now, and runs an entry as its key does.
#include <QMenu>

#include "game_window_fixture.h"
#include "presentation/command_menu.h"

using namespace dv;
using namespace dv::test;

namespace {

class CommandMenus : public GameWindowFixture {
  protected:
    void SetUp() override { OpenForPlay(); }
    // Every entry of the menu and its submenus.
    std::vector<QAction*> Entries(QMenu* menu) {
        std::vector<QAction*> all;
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                const std::vector<QAction*> inner = Entries(a->menu());
                all.insert(all.end(), inner.begin(), inner.end());
            } else if (!a->isSeparator()) {
                all.push_back(a);
            }
        }
        return all;
    }
    QAction* Entry(const QString& name) {
        for (QAction* a : Entries(Main().MenuOfCommands()))
            if (a->text().section(QLatin1Char('\t'), 0, 0) == name) return a;
        return nullptr;
    }
    void OpenMenu() {
        RoundButton* menu = Main().GameButton(QStringLiteral("menu"));
        emit menu->customContextMenuRequested(QPoint(10, 10));
        ASSERT_TRUE(Main().MenuOfCommands()->isVisible());
    }
};

} // namespace

TEST_F(CommandMenus, EveryCommandIsListedWithItsKey) {
    StartGame();
    OpenMenu();
    for (const MainWindow::Command& c : MainWindow::Commands()) {
        const QString name = QString::fromLatin1(c.Name);
        QAction* entry = Entry(name);
        if (name == "Yes" || name == "No") {
            EXPECT_EQ(entry, nullptr) << c.Name; // the panel's own buttons answer it
            continue;
        }
        ASSERT_NE(entry, nullptr) << c.Name;
        EXPECT_EQ(entry->text().section(QLatin1Char('\t'), 1), QString::fromLatin1(c.KeyText))
            << c.Name;
    }
    Main().MenuOfCommands()->hide();
}

TEST_F(CommandMenus, AnEntryRunsLikeItsKeyAndWaitsLikeIt) {
    StartGame();
    const uint8_t flip = Settings().FlipSides;
    OpenMenu();
    ASSERT_TRUE(Entry("Flip sides")->isEnabled());
    Entry("Flip sides")->trigger();
    ASSERT_TRUE(Settle());
    EXPECT_NE(Settings().FlipSides, flip);

    OpenMenu();
    EXPECT_FALSE(Entry("Next kind of resignation")->isEnabled()); // only on the resign panel
    Main().MenuOfCommands()->hide();
    Char('p'); // the resign question: the game is not idle while it waits for its answer
    ASSERT_TRUE(S().Flags.MessageOpen);
    OpenMenu();
    EXPECT_FALSE(Entry("Flip sides")->isEnabled());
    EXPECT_TRUE(Entry("Exit")->isEnabled());
    ASSERT_TRUE(Entry("Next kind of resignation")->isEnabled());
    Entry("Next kind of resignation")->trigger();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(S().Match.ResignedKind, 2);
    Main().MenuOfCommands()->hide();
}

TEST_F(CommandMenus, ARightClickBesideTheBoardOpensIt) {
    StartGame();
    QTest::mouseClick(&Main(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(Main().MenuOfCommands()->isVisible());
    Main().MenuOfCommands()->hide();
}
