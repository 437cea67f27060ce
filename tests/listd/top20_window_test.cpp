// SPDX-License-Identifier: GPL-3.0-or-later
// The Top 20 screen posts the best local player to a real dorvanta-listd, and the player then
// shows on the list the screen downloads again.
#include <QLabel>
#include <QTemporaryDir>

#include "../gui/screen_fixture.h"
#include "platform/http_client.h"
#include "presentation/grid_table.h"
#include "presentation/round_button.h"
#include "records/players.h"
#include "running_listd.h"
#include "screens/send_data_screen.h"
#include "screens/top20_screen.h"

namespace {

const std::string kAnnasSecret = "0123456789abcdef0123456789abcdef";

class Top20WindowOnListd : public dv::test::ScreenFixture {
  protected:
    Top20WindowOnListd() : server(folder.filePath(QStringLiteral("list.db"))) {
        ::setenv("DORVANTA_LIST_BASE", server.Base().c_str(), 1);
        dv::FillPlayerDefaults(PlayersGrid());
    }
    ~Top20WindowOnListd() override { ::unsetenv("DORVANTA_LIST_BASE"); }

    // Posts the best of the local players from a Top 20 screen of user `userId` on the
    // installation of `secret`.
    std::unique_ptr<dv::Top20Screen> PostAs(const std::string& userId,
                                            const std::string& secret = kAnnasSecret) {
        auto screen =
            std::make_unique<dv::Top20Screen>(Main(), Context(), http, userId, secret, "AUT");
        screen->Open();
        Press(screen->findChild<dv::RoundButton*>(QStringLiteral("postdata")));
        auto* send = screen->findChild<dv::SendDataWindow*>();
        if (send->isVisible()) Press(send->findChild<dv::RoundButton*>(QStringLiteral("yes")));
        return screen;
    }
    static QString Status(const dv::Top20Screen& screen) {
        return screen.findChild<QLabel*>(QStringLiteral("top20-status"))->text();
    }
    static QString Cell(const dv::Top20Screen& screen, int row, int col) {
        const auto* grid = screen.findChild<dv::GridTable*>(QStringLiteral("top20-grid"));
        return grid->Model()->index(row, col).data().toString();
    }
    void SetPlayer(int row, const char* name, const char* rating, const char* experience) {
        dv::TGrid& g = PlayersGrid();
        g.Cell(dv::ColName, row) = name;
        g.Cell(dv::ColRating, row) = rating;
        g.Cell(dv::ColExperience, row) = experience;
    }

    QTemporaryDir folder;
    RunningListd server;
    dv::QtHttpGet http;
};

TEST_F(Top20WindowOnListd, APostedPlayerAppearsOnTheListAndCannotPostTheSameAgain) {
    ASSERT_TRUE(server.Started());
    SetPlayer(1, "Anna Maria", "1712.35", "42");
    auto screen = PostAs("anna0001");
    EXPECT_EQ(Status(*screen), "Your data were sent OK");
    EXPECT_EQ(Cell(*screen, 1, 1), "Anna Maria");
    EXPECT_EQ(Cell(*screen, 1, 2), "1712.35");
    EXPECT_EQ(Cell(*screen, 1, 3), "42");
    EXPECT_EQ(Cell(*screen, 1, 4), "AUT");
    EXPECT_EQ(Cell(*screen, 2, 1), "Vacant");
    screen->hide();

    screen = PostAs("anna0001");
    EXPECT_EQ(Status(*screen), "Your Top 20 rating is equal or higher!");
    screen->hide();

    SetPlayer(1, "Anna Maria", "1720.00", "45");
    screen = PostAs("anna0001");
    EXPECT_EQ(Status(*screen), "Your data were sent OK");
    EXPECT_EQ(Cell(*screen, 1, 2), "1720.00");
    EXPECT_EQ(Cell(*screen, 2, 1), "Vacant"); // her entry was replaced, not added
    screen->hide();

    // Someone who read her id from the list cannot post in her name from another installation.
    SetPlayer(1, "Mallory", "1800.00", "60");
    for (const std::string& secret : {std::string(), std::string(32, 'f')}) {
        screen = PostAs("anna0001", secret);
        EXPECT_EQ(Status(*screen), "Sending data error!");
        EXPECT_EQ(Cell(*screen, 1, 1), "Anna Maria");
        screen->hide();
    }
}

} // namespace
