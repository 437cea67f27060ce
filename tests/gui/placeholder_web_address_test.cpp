// SPDX-License-Identifier: GPL-3.0-or-later
// A build whose web address is still the .example placeholder: Website and Online help open the
// installed manual rather than a page no network reaches (or a message about it).
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>

#include <cstdlib>
#include <filesystem>

#include "game_window_fixture.h"
#include "help/help_window.h"
#include "presentation/round_button.h"

using namespace dv;
using namespace dv::test;

namespace {

class PlaceholderWebAddress : public GameWindowFixture {
  protected:
    PlaceholderWebAddress() {
        ::setenv("DORVANTA_LIST_BASE", "https://dorvanta.example", 1);
        std::filesystem::copy_file(DORVANTA_SOURCE_DIR "/assets/manual/dorva.rtf",
                                   Paths().ProgramFolder / "dorva.rtf");
    }

    bool HelpShowing() { return Windows().Help().isVisible(); }
    // A message over the main window that names an address to open by hand.
    bool AddressShown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("web-address") && w->isVisible()) return true;
        return false;
    }
};

} // namespace

TEST_F(PlaceholderWebAddress, WebsiteOpensTheManualOverTheStartScreen) {
    Open();
    QTest::mouseClick(Main().StartButton("intro-website"), Qt::LeftButton);
    ASSERT_TRUE(Until([this] { return HelpShowing(); }));
    EXPECT_FALSE(AddressShown());
    EXPECT_TRUE(Main().OnStartScreen());
    EXPECT_TRUE(Windows().Help().View()->toPlainText().contains(QStringLiteral("Crawford")));
}

TEST_F(PlaceholderWebAddress, OnlineHelpTakesTheManualBackToItsTop) {
    Open([](GameState&, TSettings& settings) { settings.Windowed = 1; });
    QTest::mouseClick(Main().StartButton("intro-help"), Qt::LeftButton);
    ASSERT_TRUE(Until([this] { return HelpShowing(); }));
    QScrollBar* bar = Windows().Help().View()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());

    QTest::mouseClick(Windows().Help().OnlineButton(), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(HelpShowing());
    EXPECT_FALSE(AddressShown());
}
