// SPDX-License-Identifier: GPL-3.0-or-later
// The Top 20 screen and its Send data window against a list server on 127.0.0.1.
#include <QLabel>
#include <QUrl>

#include "local_http_server.h"
#include "online/check_sum.h"
#include "platform/http_client.h"
#include "presentation/grid_table.h"
#include "presentation/round_button.h"
#include "records/players.h"
#include "screen_fixture.h"
#include "screens/send_data_screen.h"
#include "screens/top20_screen.h"

using namespace dv;

namespace {

// A list file of 20 entries, given out of order: "Ann" (1800.00, 30 matches, AUT) shares her
// rating with "Bea" (1800.00, 12, DEU), who ranks above her for less experience; the last
// place holds 1350.00.
QByteArray ListFile() {
    std::string text;
    auto add = [&text](const std::string& id, const std::string& name, const std::string& rating,
                       const std::string& experience, const std::string& country) {
        text += FormatTop20Line({id, name, rating, experience, country, "7"}) + "\r\n";
    };
    add("ann00001", "Ann", "1800.00", "30", "AUT");
    for (int k = 0; k < 17; ++k)
        add("user" + std::to_string(1000 + k), "Someone " + std::to_string(k),
            std::to_string(1700 - k) + ".50", "5", "FRA");
    add("low00001", "Last", "1350.00", "8", "ITA");
    add("bea00001", "Bea", "1800.00", "12", "DEU");
    return QByteArray::fromStdString(text);
}

class Top20ScreenTest : public test::ScreenFixture {
  protected:
    Top20ScreenTest() : http({.TransferTimeoutMs = 500, .TotalDeadlineMs = 2000}) {
        ::setenv("DORVANTA_LIST_BASE", server.Base().c_str(), 1);
        FillPlayerDefaults(PlayersGrid());
        Settings().SoundFx = 1;
        screen = std::make_unique<Top20Screen>(Main(), Context(), http, "me000001", "", "DEU");
    }
    ~Top20ScreenTest() override { ::unsetenv("DORVANTA_LIST_BASE"); }

    void SetPlayer(int row, const char* name, const char* rating, const char* experience) {
        TGrid& g = PlayersGrid();
        g.Cell(ColName, row) = name;
        g.Cell(ColRating, row) = rating;
        g.Cell(ColExperience, row) = experience;
    }
    // The list file for /t20.txt, `postAnswer` for /t.php.
    void Serve(const QByteArray& list, const QByteArray& postAnswer = "OKOK") {
        server.OnRequest([list, postAnswer](const QByteArray& target, QTcpSocket* s) {
            LocalHttpServer::Reply(s, 200, target.startsWith("/t20.txt") ? list : postAnswer);
        });
    }
    GridTable* Grid() { return screen->findChild<GridTable*>(QStringLiteral("top20-grid")); }
    QString Cell(int row, int col) { return Grid()->Model()->index(row, col).data().toString(); }
    QLabel* Status() { return screen->findChild<QLabel*>(QStringLiteral("top20-status")); }
    SendDataWindow* Send() { return screen->findChild<SendDataWindow*>(); }
    QString SendText(const char* name) {
        return Send()->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    void PostData() {
        H().Sound.Played.clear();
        Press(screen->findChild<RoundButton*>(QStringLiteral("postdata")));
    }
    void ExpectRefusal(const char* text) {
        EXPECT_EQ(Status()->text(), text);
        EXPECT_EQ(Status()->palette().color(QPalette::WindowText), QColor(194, 92, 58));
        EXPECT_EQ(H().Sound.Played.back(), "ErrorBuzz");
        EXPECT_FALSE(Send()->isVisible());
    }

    LocalHttpServer server;
    QtHttpGet http;
    std::unique_ptr<Top20Screen> screen;
};

} // namespace

TEST_F(Top20ScreenTest, ShowsTheListSortedWithTheLevelAndCountryOfTheSelectedRow) {
    Serve(ListFile());
    screen->Open();
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(server.Targets().back(), "/t20.txt");
    EXPECT_EQ(Cell(0, 1), "Top Players");
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(Cell(1, 1), "Bea");
    EXPECT_EQ(Cell(1, 2), "1800.00");
    EXPECT_EQ(Cell(1, 3), "12");
    EXPECT_EQ(Cell(1, 4), "DEU");
    EXPECT_EQ(Cell(2, 1), "Ann");
    EXPECT_EQ(Cell(3, 1), "Someone 0");
    EXPECT_EQ(Cell(20, 1), "Last");
    EXPECT_EQ(Grid()->toolTip(), "Expert I player, from Germany");
    EXPECT_FALSE(S().Flags.Busy);

    // A row below every level names only the country.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                      Grid()->visualRect(Grid()->Model()->index(20, 1)).center());
    EXPECT_EQ(Grid()->toolTip(), "Italy");
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                      Grid()->visualRect(Grid()->Model()->index(2, 2)).center());
    EXPECT_EQ(Grid()->toolTip(), "Expert I player, from Austria");
}

TEST_F(Top20ScreenTest, AFailedDownloadSaysSoAndPostingIsThenRefused) {
    struct Case {
        int Status;
        QByteArray Body;
        const char* Shown;
    };
    for (const Case& c : {Case{404, "Not found", "Server error!"},
                          Case{200, ListFile().left(400), "File error!"}}) {
        server.AnswerAll(c.Status, c.Body);
        SetPlayer(1, "Anna", "1900.00", "40");
        screen->Open();
        EXPECT_EQ(Cell(1, 1), c.Shown);
        EXPECT_EQ(Cell(2, 1), "");
        EXPECT_EQ(Grid()->toolTip(), "");
        PostData();
        ExpectRefusal("Top 20 data are not valid!");
        EXPECT_EQ(H().Sound.Played.front(), "ErrorBuzz"); // no click before the refusal
    }
}

TEST_F(Top20ScreenTest, RefusalsOfThePostAreToldInCopperWithTheBuzz) {
    Serve(ListFile());
    screen->Open();
    struct Case {
        const char* Name;
        const char* Rating;
        const char* Experience;
        const char* Refusal;
    };
    for (const Case& c : {Case{"Anna", "1500.00", "10", "Your best rating is too low!"},
                          Case{"Anna", "1900.00", "0", "Your best rating is too low!"},
                          Case{"pLaYeR", "1900.00", "10", "Please change the Player name!"}}) {
        SetPlayer(1, c.Name, c.Rating, c.Experience);
        PostData();
        ExpectRefusal(c.Refusal);
        EXPECT_EQ(H().Sound.Played.front(), "Click") << c.Refusal; // the click first
    }
}

TEST_F(Top20ScreenTest, TheSendDataWindowShowsTheBestPlayerAndNoSendsNothing) {
    Serve(ListFile());
    SetPlayer(1, "Anna", "1500.00", "0");
    SetPlayer(2, "Carl Otto", "1750.50", "21");
    SetPlayer(3, "Dora", "1750.50", "30");
    screen->Open();
    PostData();
    ASSERT_TRUE(Send()->isVisible());
    EXPECT_EQ(SendText("send-name"), "Carl Otto");
    EXPECT_EQ(SendText("send-rating"), "1750.5");
    EXPECT_EQ(SendText("send-experience"), "21");
    EXPECT_EQ(SendText("send-country"), "DEU");
    EXPECT_EQ(Send()->findChild<QLabel*>(QStringLiteral("send-country"))->toolTip(), "Germany");
    EXPECT_EQ(Send()->findChild<QLabel*>(QStringLiteral("send-country-caption"))->toolTip(),
              "Germany");

    const std::size_t requests = server.Targets().size();
    QTest::keyClick(Send(), Qt::Key_Escape);
    EXPECT_FALSE(Send()->isVisible());
    EXPECT_EQ(server.Targets().size(), requests);
    EXPECT_EQ(Status()->text(), "");
}

TEST_F(Top20ScreenTest, YesSendsThePostAndDownloadsTheListAgain) {
    Serve(ListFile());
    SetPlayer(1, "Carl Otto", "1750.50", "21");
    screen->Open();
    PostData();
    Press(Send()->findChild<RoundButton*>(QStringLiteral("yes")));
    const auto& targets = server.Targets();
    ASSERT_GE(targets.size(), 3u);
    const QByteArray post = targets[targets.size() - 2];
    EXPECT_TRUE(post.contains("&n=Carl%20Otto&")) << post.toStdString();
    EXPECT_EQ(QUrl::fromPercentEncoding(post),
              QString::fromStdString("/t.php?i=me000001&n=Carl Otto&r=1750.50&e=21&c=DEU&d=low00001"
                                     "&s=" +
                                     ListCheckSum("me000001Carl Otto1750.5021DEUlow00001")));
    EXPECT_EQ(targets.back(), "/t20.txt");
    EXPECT_EQ(Status()->text(), "Your data were sent OK");
    EXPECT_EQ(Status()->palette().color(QPalette::WindowText), QColor(22, 192, 80));
    EXPECT_EQ(Cell(1, 1), "Bea");
    EXPECT_FALSE(S().Flags.Busy);
}

TEST_F(Top20ScreenTest, AnAnswerOtherThanOkIsASendingError) {
    Serve(ListFile(), "OK");
    SetPlayer(1, "Carl Otto", "1750.50", "21");
    screen->Open();
    PostData();
    QTest::keyClick(Send(), Qt::Key_Return);
    ExpectRefusal("Sending data error!");
}

TEST_F(Top20ScreenTest, ClosesWithEscapeUnlessARequestRuns) {
    Serve(ListFile());
    screen->Open();
    S().Flags.Busy = true;
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_TRUE(screen->isVisible());
    S().Flags.Busy = false;
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(Top20ScreenTest, NoServerAtTheAddressIsNoConnection) {
    ::setenv("DORVANTA_LIST_BASE", "http://127.0.0.1:9", 1); // nothing listens there
    SetPlayer(1, "Anna", "1900.00", "40");
    screen->Open();
    EXPECT_EQ(Cell(1, 1), "No connection to the list server");
    PostData();
    ExpectRefusal("No connection to the list server");
}

TEST_F(Top20ScreenTest, NamesShowOnlyTheCharactersAServerTakesAndTheRowIsCopper) {
    struct Case {
        std::string Sent, Shown;
    } cases[] = {
        {"Ann\x01\x1b[31m", "Ann31m"}, // control characters
        {"Bo\xe2\x80\xae"
         "dranoeL",
         "BodranoeL"},                                // a right-to-left override
        {"Cy\xff\xfe", "Cy"},                         // not UTF-8
        {"Dee<b>&amp;", "Deebamp"},                   // markup
        {std::string(60, 'E'), std::string(20, 'E')}, // longer than a name
    };
    std::string text;
    for (int k = 0; k < kTop20Rows; ++k) {
        const std::string name =
            k < int(std::size(cases)) ? cases[k].Sent : "Row" + std::to_string(k);
        text += FormatTop20Line({"user" + std::to_string(1000 + k), name,
                                 std::to_string(1900 - k) + ".00", "5", "FRA", "7"}) +
                "\r\n";
    }
    Serve(QByteArray::fromStdString(text));
    screen->Open();
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(Cell(int(k) + 1, 1).toStdString(), cases[k].Shown) << k;
    const QImage shot = Grid()->grab().toImage();
    const QRect first = Grid()->visualRect(Grid()->Model()->index(1, 2));
    EXPECT_EQ(QColor(shot.pixel(first.left() + 2, first.center().y())), CopperHighlight);
}
