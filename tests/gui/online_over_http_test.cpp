// SPDX-License-Identifier: GPL-3.0-or-later
// The online exchanges through the game's HTTP client and a real server on 127.0.0.1.
#include <gtest/gtest.h>

#include "control/remote_dice.h"
#include "local_http_server.h"
#include "online/top20_list.h"
#include "online/top20_post.h"
#include "online/update_check.h"
#include "platform/http_client.h"

namespace {

dv::HttpLimits Quick() {
    return {.TransferTimeoutMs = 300, .TotalDeadlineMs = 1500};
}

QByteArray Digits(int count) { // "d\n" pairs, cut to count characters
    QByteArray text;
    for (int k = 0; text.size() < count; ++k)
        text += QByteArray::number(k % 6 + 1) + '\n';
    return text.left(count);
}

struct Hourglass : dv::WaitIndicator {
    std::vector<bool> Shown;
    void ShowWaiting(bool waiting) override { Shown.push_back(waiting); }
};

TEST(OnlineOverHttp, RemoteDiceTakeAnswersOfTwoHundredCharactersAndRefuseShorterOnes) {
    LocalHttpServer server;
    dv::QtHttpGet http(Quick());
    for (int size : {200, 199}) {
        server.AnswerAll(200, Digits(size));
        dv::DiceSources dice(7);
        ::setenv("DORVANTA_DICE_BASE", server.Base().c_str(), 1);
        dv::FetchRemoteDice(dice, http);
        ::unsetenv("DORVANTA_DICE_BASE");
        EXPECT_EQ(dice.RemoteDiceCount, size == 200 ? 100 : 0) << size;
    }
    EXPECT_TRUE(server.Targets().back().startsWith("/integers/?num=100&min=1&max=6"));
}

TEST(OnlineOverHttp, ASilentDiceServiceCostsOneTimeoutPerRollAndTheGameCarriesOn) {
    LocalHttpServer server;
    server.OnRequest([](const QByteArray&, QTcpSocket*) {}); // accepts, never answers
    ::setenv("DORVANTA_DICE_BASE", server.Base().c_str(), 1);
    dv::QtHttpGet http(Quick());
    dv::DiceSources dice(7);
    dv::TMainBoard board{};
    bool busy = false;
    Hourglass hourglass;
    for (int roll = 0; roll < 2; ++roll) {
        dv::RemoteRoll(board, dice, http, busy, hourglass);
        EXPECT_GE(board.Dice1, 1);
        EXPECT_LE(board.Dice1, 6);
        EXPECT_GE(board.Dice2, 1);
        EXPECT_LE(board.Dice2, 6);
        EXPECT_EQ(busy, 0);
    }
    ::unsetenv("DORVANTA_DICE_BASE");
    EXPECT_EQ(server.Targets().size(), 2u); // one request for every roll
    EXPECT_EQ(hourglass.Shown, (std::vector<bool>{true, false, true, false}));
}

TEST(OnlineOverHttp, FaultyListFilesShowFileErrorAndPostingIsRefused) {
    const auto line = [](const std::string& id) {
        return dv::FormatTop20Line({id, "Name", "1600.00", "3", "DEU", "1"}) + "\n";
    };
    std::string nineteen, sixFields, wrongCheck;
    for (int k = 0; k < 20; ++k) {
        if (k < 19) nineteen += line("u" + std::to_string(k));
        sixFields += k == 7 ? "u7/Name/1600.00/3/DEU/1\n" : line("u" + std::to_string(k));
        std::string l = line("u" + std::to_string(k));
        if (k == 12) l[l.size() - 2] = l[l.size() - 2] == '9' ? '0' : char(l[l.size() - 2] + 1);
        wrongCheck += l;
    }
    LocalHttpServer server;
    dv::QtHttpGet http(Quick());
    for (const std::string& file : {nineteen, sixFields, wrongCheck}) {
        server.AnswerAll(200, QByteArray::fromStdString(file));
        const dv::TTop20View view = dv::DownloadTop20(http, server.Base());
        EXPECT_EQ(view.Status, "File error!");
        EXPECT_EQ(dv::PlanPost(view, std::vector<dv::TLocalPlayer>{{"Anna", "1800.00", "9"}}, "me")
                      .Refusal.Text,
                  "Top 20 data are not valid!");
    }
    server.AnswerAll(404, "Not Found");
    EXPECT_EQ(dv::DownloadTop20(http, server.Base()).Status, "Server error!");
    EXPECT_EQ(server.Targets().back(), "/t20.txt");
}

TEST(OnlineOverHttp, TheUpdateCheckReadsTheVersionFile) {
    LocalHttpServer server;
    dv::QtHttpGet http(Quick());
    const std::string address = server.Base() + "/version.txt";
    server.AnswerAll(200, "8.5 is the newest version");
    EXPECT_EQ(dv::CheckForUpdate(http, address, false).Mode, dv::UpdateMode::NoNotice);
    EXPECT_EQ(dv::CheckForUpdate(http, address, true).Line1, "There is no new version available.");
    server.AnswerAll(200, "9.0 is the newest version");
    EXPECT_EQ(dv::CheckForUpdate(http, address, false).Line1, "A new game version is available!");
    server.AnswerAll(200, "<html><body>Service unavailable</body></html>");
    EXPECT_EQ(dv::CheckForUpdate(http, address, true).Mode, dv::UpdateMode::ConnectionError);
    server.AnswerAll(503, "9.0 version, but the server is ill");
    EXPECT_EQ(dv::CheckForUpdate(http, address, true).Mode, dv::UpdateMode::ConnectionError);
    EXPECT_EQ(dv::CheckForUpdate(http, address, false).Mode, dv::UpdateMode::NoNotice);
}

} // namespace
