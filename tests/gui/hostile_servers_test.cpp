// SPDX-License-Identifier: GPL-3.0-or-later
// Every online exchange of the game against servers that misbehave: one that never answers, one
// that closes the connection in the middle of its answer, one that sends 10 MB, one that sends
// noise. Each exchange ends within its bounded wait with the words the game shows for a failure,
// and the rolls still give two dice.
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "control/remote_dice.h"
#include "local_http_server.h"
#include "online/top20_list.h"
#include "online/top20_post.h"
#include "online/update_check.h"
#include "platform/http_client.h"

namespace {

enum class Misbehaviour { Silent, ClosesMidAnswer, TenMegabytes, Noise };

void Misbehave(LocalHttpServer& server, Misbehaviour how) {
    switch (how) {
    case Misbehaviour::Silent:
        server.OnRequest([](const QByteArray&, QTcpSocket*) {});
        break;
    case Misbehaviour::ClosesMidAnswer:
        server.OnRequest([](const QByteArray&, QTcpSocket* s) {
            s->write(LocalHttpServer::Head(200, 4000) + QByteArray(900, '4'));
            s->disconnectFromHost();
        });
        break;
    case Misbehaviour::TenMegabytes:
        server.AnswerAll(200, QByteArray(10 << 20, '5'));
        break;
    case Misbehaviour::Noise: {
        QByteArray noise;
        for (int k = 0; k < 3000; ++k)
            noise += char((k * 7919) % 251 + 1);
        server.AnswerAll(200, noise);
        break;
    }
    }
}

struct NoHourglass : dv::WaitIndicator {
    void ShowWaiting(bool) override {}
};

class HostileServers : public ::testing::TestWithParam<Misbehaviour> {
  protected:
    HostileServers() {
        Misbehave(server_, GetParam());
        ::setenv("DORVANTA_DICE_BASE", server_.Base().c_str(), 1);
        clock_.start();
    }
    ~HostileServers() override { ::unsetenv("DORVANTA_DICE_BASE"); }

    // The exchange is over within the bounded wait (the deadline plus a margin for a slow
    // machine): the window was never held longer.
    void ExpectBounded() { EXPECT_LT(clock_.restart(), 10000); }

    LocalHttpServer server_;
    dv::QtHttpGet http_{dv::HttpLimits{.TransferTimeoutMs = 300, .TotalDeadlineMs = 1500}};
    QElapsedTimer clock_;
};

TEST_P(HostileServers, EveryExchangeEndsInItsFailureWords) {
    const bool noise = GetParam() == Misbehaviour::Noise;
    EXPECT_EQ(dv::DownloadTop20(http_, server_.Base()).Status,
              noise ? "File error!" : "Server error!");
    ExpectBounded();

    const dv::TStatusLine posted =
        dv::Post(http_, server_.Base(), {"me", "Anna", "1800.00", "9", "DEU", ""});
    EXPECT_EQ(posted.Text, "Sending data error!");
    EXPECT_TRUE(posted.ErrorSound);
    ExpectBounded();

    EXPECT_EQ(dv::CheckForUpdate(http_, server_.Base() + "/version.txt", true).Mode,
              dv::UpdateMode::ConnectionError);
    ExpectBounded();

    // The remote dice fall back to the game's own generator.
    dv::DiceSources dice(7);
    dv::TMainBoard board{};
    bool busy = false;
    NoHourglass hourglass;
    dv::RemoteRoll(board, dice, http_, busy, hourglass);
    EXPECT_TRUE(board.Dice1 >= 1 && board.Dice1 <= 6 && board.Dice2 >= 1 && board.Dice2 <= 6);
    EXPECT_EQ(busy, 0);
    ExpectBounded();
}

std::string NameOf(const ::testing::TestParamInfo<Misbehaviour>& info) {
    static const char* const names[] = {"Silent", "ClosesMidAnswer", "TenMegabytes", "Noise"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryMisbehaviour, HostileServers,
                         ::testing::Values(Misbehaviour::Silent, Misbehaviour::ClosesMidAnswer,
                                           Misbehaviour::TenMegabytes, Misbehaviour::Noise),
                         NameOf);

} // namespace
