#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

#include "listd/list_store.h"
#include "listd/sqlite_list_database.h"
#include "online/list_server.h"
#include "online/top20_list.h"
#include "online/top20_post.h"
#include "platform/http_client.h"
#include "raw_http_client.h"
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
        const dv::TPostFields f{"mallory1", name, rating, "12", "DEU", "vacant-20"};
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

// Runs SQL on the server's database through a connection of its own.
void RunSql(const QString& database, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// The signed request of a post as the game sends it.
std::string PostTarget(const std::string& userId, const std::string& rating,
                       const std::string& experience = "10") {
    return dv::PostAddress("", {userId, "Name", rating, experience, "DEU", "vacant-20"});
}

TEST_F(Listd, RowsChangedBehindTheServersBackAreLeftOut) {
    {
        dv::SqliteListDatabase database;
        std::string error;
        ASSERT_TRUE(database.Open(Database().toStdString(), error)) << error;
        dv::ListStore store(database);
        for (const dv::TTop20Entry& e : {dv::TTop20Entry{"a1", "Anna", "1650.00", "3", "AUT", "1"},
                                         dv::TTop20Entry{"b1", "Bert", "1640.00", "3", "DEU", "1"}})
            ASSERT_EQ(store.Post(e, "vacant-20", error), dv::ListStore::PostResult::Stored);
        std::vector<dv::TTop20Entry> entries;
        ASSERT_TRUE(store.Load(entries));
        ASSERT_EQ(entries.size(), 2u);
    }
    RunSql(Database(), "UPDATE entries SET name = 'Bert/Evil' WHERE user_id = 'b1'");

    dv::SqliteListDatabase database;
    std::string error;
    ASSERT_TRUE(database.Open(Database().toStdString(), error));
    std::vector<dv::TTop20Entry> entries;
    ASSERT_TRUE(dv::ListStore(database).Load(entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "Anna");
}

TEST_F(Listd, AListThatCannotBeReadIsAServerErrorAndKeepsItsEntries) {
    RunningListd server(Database());
    ASSERT_TRUE(server.Started());
    for (const char* id : {"anna0001", "bert0002"})
        ASSERT_EQ(RawGet(server.Port(), PostTarget(id, "1700.00")).Body, "OKOK");

    RunSql(Database(), "ALTER TABLE entries RENAME TO kept");
    const RawAnswer list = RawGet(server.Port(), "/t20.txt");
    EXPECT_EQ(list.Status, 503);
    EXPECT_TRUE(list.Body.starts_with("ERROR")) << list.Body;
    dv::QtHttpGet http;
    EXPECT_EQ(dv::DownloadTop20(http, server.Base()).Status, dv::kServerError);
    const RawAnswer post = RawGet(server.Port(), PostTarget("carl0003", "1800.00"));
    EXPECT_EQ(post.Status, 503);
    EXPECT_TRUE(post.Body.starts_with("ERROR")) << post.Body;

    RunSql(Database(), "ALTER TABLE kept RENAME TO entries");
    const dv::TTop20View view = dv::DownloadTop20(http, server.Base());
    ASSERT_TRUE(view.Valid);
    EXPECT_EQ(view.Rows[0].UserId, "anna0001");
    EXPECT_EQ(view.Rows[1].UserId, "bert0002");
    EXPECT_EQ(view.Rows[2].Name, "Vacant");
}

TEST_F(Listd, APostWritesOnlyTheEntriesItChanges) {
    RunningListd server(Database());
    ASSERT_TRUE(server.Started());
    for (const char* id : {"anna0001", "bert0002", "carl0003"})
        ASSERT_EQ(RawGet(server.Port(), PostTarget(id, "1700.00")).Body, "OKOK");
    RunSql(Database(), "CREATE TABLE touched (user_id TEXT);"
                       "CREATE TRIGGER on_insert AFTER INSERT ON entries BEGIN"
                       " INSERT INTO touched VALUES (new.user_id); END;"
                       "CREATE TRIGGER on_update AFTER UPDATE ON entries BEGIN"
                       " INSERT INTO touched VALUES (new.user_id); END;"
                       "CREATE TRIGGER on_delete AFTER DELETE ON entries BEGIN"
                       " INSERT INTO touched VALUES (old.user_id); END;");
    ASSERT_EQ(RawGet(server.Port(), PostTarget("bert0002", "1750.00")).Body, "OKOK");

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT DISTINCT user_id FROM touched", -1, &select, nullptr);
    std::vector<std::string> touched;
    while (sqlite3_step(select) == SQLITE_ROW)
        touched.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    sqlite3_finalize(select);
    sqlite3_close(db);
    EXPECT_EQ(touched, std::vector<std::string>{"bert0002"});
}

TEST_F(Listd, ThreeServersOnOneDatabaseLoseNoPost) {
    std::vector<std::unique_ptr<RunningListd>> servers;
    for (int k = 0; k < 3; ++k) {
        servers.push_back(std::make_unique<RunningListd>(Database()));
        ASSERT_TRUE(servers.back()->Started());
    }
    // Each server takes the posts of its own six players, each posting six better ratings;
    // the three run at once.
    std::map<std::string, std::string> lastStored;
    std::mutex guard;
    std::vector<std::thread> clients;
    for (int k = 0; k < 3; ++k)
        clients.emplace_back([&, k] {
            const int port = servers[std::size_t(k)]->Port();
            for (int round = 0; round < 6; ++round)
                for (int player = 0; player < 6; ++player) {
                    const std::string id =
                        "user" + std::to_string(k) + std::to_string(player) + "xyz";
                    const std::string rating = std::to_string(1600 + 10 * round + player) + ".00";
                    const RawAnswer answer = RawGet(port, PostTarget(id, rating));
                    const std::lock_guard lock(guard);
                    EXPECT_EQ(answer.Body, "OKOK") << id << " " << rating;
                    if (answer.Body == "OKOK") lastStored[id] = rating;
                }
        });
    for (std::thread& client : clients)
        client.join();

    dv::QtHttpGet http;
    const dv::TTop20View view = dv::DownloadTop20(http, servers[0]->Base());
    ASSERT_TRUE(view.Valid);
    std::map<std::string, std::string> listed;
    for (const dv::TTop20Entry& row : view.Rows)
        if (row.Name != "Vacant") listed[row.UserId] = row.Rating;
    EXPECT_EQ(listed, lastStored);
    EXPECT_EQ(listed.size(), 18u);
}

TEST_F(Listd, OneClientAddressCannotShutOutTheOthers) {
    RunningListd server(Database());
    ASSERT_TRUE(server.Started());
    std::vector<int> idle;
    for (int k = 0; k < 40; ++k)
        idle.push_back(OpenIdleConnection(server.Port()));
    ASSERT_EQ(std::count(idle.begin(), idle.end(), -1), 0);

    // Another address is served at once while the first one's connections sit idle.
    const RawAnswer other = RawGet(server.Port(), "/t20.txt", "127.0.0.2");
    EXPECT_EQ(other.Status, 200);
    EXPECT_EQ(std::count(other.Body.begin(), other.Body.end(), '\n'), 20);
    // Past its few connections, the crowding address is closed at accept.
    EXPECT_TRUE(ClosedWithin(idle.back(), 1000));
    // A connection that sends no whole request is dropped after a short time; then the first
    // address is served again.
    EXPECT_TRUE(ClosedWithin(idle.front(), 6000));
    SendAll(idle[1], "GET /t20.txt HTTP/1.1\r\n"); // half a head does not keep it open
    EXPECT_TRUE(ClosedWithin(idle[1], 6000));
    for (int s : idle)
        close(s);
    EXPECT_EQ(RawGet(server.Port(), "/t20.txt").Status, 200);
}

TEST_F(Listd, AnswersByteForByte) {
    RunningListd server(Database());
    ASSERT_TRUE(server.Started());
    struct Case {
        std::string target, status, body;
    } cases[] = {
        {"/t20.txt", "200 OK", dv::ListFile({})},
        {PostTarget("anna0001", "1700.00"), "200 OK", "OKOK"},
        {"/t.php?i=anna0001", "200 OK", "ERROR: missing key n"},
        {"/index.html", "404 Not Found", "ERROR: not found"},
    };
    for (const Case& c : cases) {
        const RawAnswer answer = RawGet(server.Port(), c.target);
        EXPECT_EQ(answer.Head + answer.Body,
                  "HTTP/1.1 " + c.status +
                      "\r\nContent-Type: text/plain; charset=utf-8\r\nCache-Control: "
                      "no-store\r\nContent-Length: " +
                      std::to_string(c.body.size()) + "\r\nConnection: close\r\n\r\n" + c.body)
            << c.target;
    }
}

TEST_F(Listd, RefusesABadCommandLineOrAnUnusableDatabase) {
    QProcess listd;
    for (const QStringList& args :
         {QStringList{"--port", "0"}, QStringList{"--port", "70000", "--db", Database()},
          QStringList{"--port", "0", "--db", Database(), "--listen", "nowhere"},
          QStringList{"--port", "0", "--db", folder.filePath("no/such/dir/x.db")}}) {
        listd.start(QStringLiteral(DORVANTA_LISTD), args);
        ASSERT_TRUE(listd.waitForFinished(5000)) << args.join(' ').toStdString();
        EXPECT_NE(listd.exitCode(), 0) << args.join(' ').toStdString();
    }
}

} // namespace
