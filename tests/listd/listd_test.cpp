#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "listd/list_store.h"
#include "online/top20_list.h"
#include "online/top20_post.h"
#include "platform/http_client.h"
#include "running_listd.h"

namespace {

class Listd : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    QString Database() const { return folder.filePath(QStringLiteral("list.db")); }
};

// Posts the best of the given players as the game does; the status line text.
std::string PostAs(const std::string& base, const std::string& userId,
                   std::vector<dv::TLocalPlayer> players) {
    dv::QtHttpGet http;
    const dv::TTop20View list = dv::DownloadTop20(http, base);
    const dv::TPostPlan plan = dv::PlanPost(list, players, userId);
    if (!plan.Refusal.Text.empty()) return plan.Refusal.Text;
    const dv::TLocalPlayer& best = players[std::size_t(plan.BestRow)];
    return dv::Post(http, base,
                    {userId, best.Name, best.Rating, best.Experience, "AUT", plan.ReplaceId})
        .Text;
}

TEST_F(Listd, AFreshServerServesTwentyNeutralLines) {
    RunningListd server(Database());
    ASSERT_TRUE(server.Started());
    const std::string text = dv::QtHttpGet().Get(server.Base() + "/t20.txt");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
    const dv::TTop20View view = dv::ReadTop20(text);
    ASSERT_TRUE(view.Valid);
    EXPECT_EQ(view.Rows[19].Name, "Vacant");
    EXPECT_EQ(dv::QtHttpGet().Get(server.Base() + "/other.txt"), "");
}

TEST_F(Listd, TheGamePostsAndThePlayerStaysOnTheListAcrossARestart) {
    RunningListd server(Database());
    ASSERT_TRUE(server.Started());
    EXPECT_EQ(PostAs(server.Base(), "anna0001",
                     {{"Player", "1500.00", "0"}, {"Anna Maria", "1712.35", "42"}}),
              "Your data were sent OK");
    EXPECT_EQ(PostAs(server.Base(), "bert0002", {{"Bert", "1712.35", "40"}}),
              "Your data were sent OK");
    EXPECT_EQ(PostAs(server.Base(), "anna0001", {{"Anna Maria", "1712.35", "42"}}),
              "Your Top 20 rating is equal or higher!");

    server.Restart();
    ASSERT_TRUE(server.Started());
    dv::QtHttpGet http;
    const dv::TTop20View view = dv::DownloadTop20(http, server.Base());
    ASSERT_TRUE(view.Valid);
    EXPECT_EQ(view.Rows[0].Name, "Bert"); // equal rating, less experience
    EXPECT_EQ(view.Rows[1].Name, "Anna Maria");
    EXPECT_EQ(view.Rows[1].Rating, "1712.35");
    EXPECT_EQ(view.Rows[1].Country, "AUT");
    EXPECT_EQ(view.Rows[2].Name, "Vacant");
}

TEST_F(Listd, RefusesForgedOrMalformedPostsAndKeepsItsList) {
    RunningListd server(Database());
    ASSERT_TRUE(server.Started());
    const std::string before = dv::QtHttpGet().Get(server.Base() + "/t20.txt");
    auto send = [&](const std::string& query) {
        return dv::QtHttpGet().Get(server.Base() + "/t.php?" + query);
    };
    auto signedQuery = [](const std::string& name, const std::string& rating) {
        const dv::TPostFields f{"mallory1", name, rating, "12", "DEU", "vacant20"};
        return dv::PostAddress("", f).substr(std::string("/t.php?").size());
    };
    std::string forged = signedQuery("Mal", "1999.00");
    forged.back() ^= 1; // another digit
    for (const std::string& query :
         {forged, signedQuery("A name that is far too long", "1900.00"), signedQuery("Mal", "lots"),
          signedQuery("Mal", "1900,00"), std::string("i=mallory1")}) {
        const std::string answer = send(query);
        EXPECT_TRUE(answer.starts_with("ERROR")) << query << " -> " << answer;
    }
    EXPECT_EQ(send(signedQuery("Mal", "1900.00")), "OKOK");
    server.Restart();
    const std::string after = dv::QtHttpGet().Get(server.Base() + "/t20.txt");
    EXPECT_NE(after, before);
    EXPECT_EQ(after.substr(0, after.find('/', after.find('/') + 1)), "mallory1/Mal");
}

TEST_F(Listd, RowsChangedBehindTheServersBackAreLeftOut) {
    {
        dv::ListStore store;
        std::string error;
        ASSERT_TRUE(store.Open(Database().toStdString(), error)) << error;
        dv::TTop20Entry a{"a1", "Anna", "1650.00", "3", "AUT", "1"},
            b{"b1", "Bert", "1640.00", "3", "DEU", "1"};
        ASSERT_TRUE(store.Save({a, b}));
        ASSERT_EQ(store.Load().size(), 2u);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "UPDATE entries SET name = 'Bert/Evil' WHERE user_id = 'b1'", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);

    dv::ListStore store;
    std::string error;
    ASSERT_TRUE(store.Open(Database().toStdString(), error));
    const auto entries = store.Load();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "Anna");
}

TEST_F(Listd, RefusesABadCommandLineOrAnUnusableDatabaseNamingTheCause) {
    QProcess listd;
    const struct {
        QStringList args;
        QString says;
    } cases[] = {
        {{"--port", "0"}, "--port N and --db FILE are required"},
        {{"--port", "abc", "--db", Database()}, "--port abc: not a port number"},
        {{"--port", "70000", "--db", Database()}, "--port 70000: not a port number"},
        {{"--port", "0", "--db", Database(), "--listen", "nowhere"},
         "--listen nowhere: not an IP address"},
        {{"--port", "0", "--db", folder.filePath("no/such/dir/x.db")}, "cannot open the database"},
        {{"--frob"}, "frob"},
    };
    for (const auto& c : cases) {
        listd.start(QStringLiteral(DORVANTA_LISTD), c.args);
        ASSERT_TRUE(listd.waitForFinished(5000)) << c.args.join(' ').toStdString();
        EXPECT_NE(listd.exitCode(), 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(listd.readAllStandardError()).contains(c.says))
            << c.args.join(' ').toStdString();
    }
}

TEST_F(Listd, AnswersHelpAndVersionOnStandardOutput) {
    QProcess listd;
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        listd.start(QStringLiteral(DORVANTA_LISTD), {option});
        ASSERT_TRUE(listd.waitForFinished(5000));
        EXPECT_EQ(listd.exitCode(), 0);
        const QString out = QString::fromUtf8(listd.readAllStandardOutput());
        EXPECT_TRUE(out.contains(option == "--help" ? "--port <N>" : "dorvanta-listd 8.5"))
            << out.toStdString();
    }
}

} // namespace
