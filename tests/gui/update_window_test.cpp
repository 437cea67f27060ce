// SPDX-License-Identifier: GPL-3.0-or-later
// The update check and its window against a version file on 127.0.0.1.
#include <QLabel>

#include "control/addresses.h"
#include "local_http_server.h"
#include "platform/http_client.h"
#include "presentation/round_button.h"
#include "screen_fixture.h"
#include "screens/update_screen.h"

using namespace dv;

namespace {

class UpdateWindowTest : public test::ScreenFixture {
  protected:
    UpdateWindowTest() : http({.TransferTimeoutMs = 500, .TotalDeadlineMs = 2000}) {
        ::setenv("DORVANTA_LIST_BASE", server.Base().c_str(), 1);
        window = std::make_unique<UpdateWindow>(Main(), Context(), http);
        window->OpenAddress = [this](const QString& address) { opened.push_back(address); };
        window->Quit = [this] { ++quits; };
        Settings().SoundFx = 1;
    }
    ~UpdateWindowTest() override { ::unsetenv("DORVANTA_LIST_BASE"); }

    QString Line(int k) {
        return window->findChild<QLabel*>(QStringLiteral("update-line%1").arg(k))->text();
    }
    void Answer(const char* button) {
        Press(window->findChild<RoundButton*>(QString::fromLatin1(button)));
    }

    LocalHttpServer server;
    QtHttpGet http;
    std::unique_ptr<UpdateWindow> window;
    std::vector<QString> opened;
    int quits = 0;
};

} // namespace

TEST_F(UpdateWindowTest, ANewerVersionIsOfferedAndYesDownloadsItAndEndsTheProgram) {
    server.AnswerAll(200, "9.0 is the newest version");
    window->gets(); // as the automatic check: the Player did not ask
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(server.Targets().back(), "/version.txt");
    EXPECT_EQ(Line(1), "A new game version is available!");
    EXPECT_EQ(Line(2), "Do you want to download it now?");
    EXPECT_EQ(H().Sound.Played.back(), "UpdateNotice");
    EXPECT_FALSE(S().Flags.Busy);

    Answer("yes");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(opened, std::vector<QString>{QString::fromStdString(InstallerAddress())});
    EXPECT_EQ(quits, 1);
}

TEST_F(UpdateWindowTest, TheSameVersionIsToldOnlyWhenAskedAndYesVisitsTheWebSite) {
    server.AnswerAll(200, "8.5 version");
    window->gets();
    EXPECT_FALSE(window->isVisible());

    window->RequestedCheck();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(Line(1), "There is no new version available.");
    EXPECT_EQ(Line(2), "Do you want to visit the website?");
    Answer("yes");
    EXPECT_EQ(opened, std::vector<QString>{QString::fromStdString(ListServerBase())});
    EXPECT_EQ(quits, 0);
}

TEST_F(UpdateWindowTest, AConnectionErrorOffersToTryAgain) {
    server.AnswerAll(200, "<html>Service unavailable</html>");
    window->RequestedCheck();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(Line(1), "Error connecting to server");
    EXPECT_EQ(Line(2), "Do you want to try again?");

    server.AnswerAll(200, "9.1 version");
    Answer("yes");
    EXPECT_EQ(server.Targets().size(), 2u);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(Line(1), "A new game version is available!");
    Answer("no");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateWindowTest, TheRequestIsRefusedUnlessIdleAndForgottenOnTheBoard) {
    server.AnswerAll(200, "8.5 version");
    S().Flags.MessageOpen = true;
    window->RequestedCheck();
    EXPECT_TRUE(server.Targets().empty());
    S().Flags.MessageOpen = false;

    window->RequestedCheck();
    EXPECT_TRUE(window->isVisible());
    Answer("no");
    H().G.BoardEntered(); // entering the board forgets the request
    window->gets();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UpdateWindowTest, WithoutAServerTheAutomaticCheckShowsNothing) {
    ::setenv("DORVANTA_LIST_BASE", "http://127.0.0.1:1", 1);
    window->gets();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(S().Flags.Busy);
}

TEST_F(UpdateWindowTest, ABuildWithoutTheMakersAddressAsksNobodyAndSaysSoWithOneButton) {
    ::setenv("DORVANTA_LIST_BASE", "https://dorvanta.example", 1);
    window->gets(); // the automatic check: silent
    EXPECT_FALSE(window->isVisible());

    window->RequestedCheck();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(Line(1), "This copy of Dorvanta has no update server.");
    EXPECT_FALSE(window->findChild<RoundButton*>(QStringLiteral("no"))->isVisible());
    Answer("yes");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(quits, 0);

    // A real address puts the question again, with both buttons.
    ::setenv("DORVANTA_LIST_BASE", server.Base().c_str(), 1);
    server.AnswerAll(200, "8.5 version");
    window->RequestedCheck();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->findChild<RoundButton*>(QStringLiteral("no"))->isVisible());
    EXPECT_EQ(server.Targets().size(), 1u);
}
