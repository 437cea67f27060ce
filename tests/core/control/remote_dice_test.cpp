// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "control/addresses.h"
#include "control/remote_dice.h"

using namespace dv;

namespace {

struct FakeHttp : HttpGet {
    std::deque<std::string> Answers;
    std::vector<std::string> Asked;
    std::function<void()> DuringRequest;
    std::string Get(const std::string& url) override {
        Asked.push_back(url);
        if (DuringRequest) DuringRequest();
        if (Answers.empty()) return "";
        std::string a = Answers.front();
        Answers.pop_front();
        return a;
    }
};

struct FakeWait : WaitIndicator {
    std::vector<bool> Shown;
    void ShowWaiting(bool waiting) override { Shown.push_back(waiting); }
};

std::string Lines(char digit, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += std::string(1, digit) + "\n";
    return s;
}

} // namespace

TEST(RemoteDice, AnAnswerOf200CharactersServesFiftyRolls) {
    DiceSources dice(1);
    FakeHttp http;
    FakeWait wait;
    http.Answers = {Lines('3', 100), Lines('5', 100)};
    ASSERT_EQ(http.Answers[0].size(), 200u);
    bool busy = false;
    TMainBoard b;
    for (int roll = 0; roll < 50; ++roll) {
        RemoteRoll(b, dice, http, busy, wait);
        ASSERT_EQ(b.Dice1, 3);
        ASSERT_EQ(b.Dice2, 3);
    }
    EXPECT_EQ(http.Asked.size(), 1u);
    EXPECT_EQ(dice.RemoteDiceCount, 0);
    RemoteRoll(b, dice, http, busy, wait); // the 51st roll fetches again
    EXPECT_EQ(http.Asked.size(), 2u);
    EXPECT_EQ(b.Dice1, 5);
    EXPECT_EQ(dice.RemoteDiceCount, 98);
}

TEST(RemoteDice, ShortOrFailedAnswersFallBackToTheInternalRollEveryTime) {
    for (const std::string& answer : {Lines('3', 100).substr(0, 199), std::string()}) {
        DiceSources dice(2);
        dice.RemoteDiceText = "kept";
        FakeHttp http;
        FakeWait wait;
        bool busy = false;
        TMainBoard b;
        bool allThrees = true;
        for (int roll = 0; roll < 20; ++roll) {
            http.Answers = {answer};
            RemoteRoll(b, dice, http, busy, wait);
            allThrees = allThrees && b.Dice1 == 3 && b.Dice2 == 3;
            EXPECT_GE(b.Dice1, 1);
            EXPECT_LE(b.Dice2, 6);
        }
        EXPECT_FALSE(allThrees);
        EXPECT_EQ(http.Asked.size(), 20u); // one blocked request per roll
        EXPECT_EQ(dice.RemoteDiceCount, 0);
        // A failed request leaves the text alone; a short one replaces it.
        EXPECT_EQ(dice.RemoteDiceText, answer.empty() ? "kept" : answer);
    }
}

TEST(RemoteDice, StrayCharactersAreSkippedAndARollCutShortGoesInternal) {
    DiceSources dice(3);
    dice.RemoteDiceText = "x1\r\n\r\n 0 9 6\n5\r\n";
    dice.RemoteDiceCount = 100;
    TMainBoard b;
    ASSERT_TRUE(TakeRemoteDice(dice, b));
    EXPECT_EQ(b.Dice1, 1);
    EXPECT_EQ(b.Dice2, 6);
    EXPECT_EQ(dice.RemoteDiceCount, 98);
    EXPECT_FALSE(TakeRemoteDice(dice, b)); // "5" then nothing
    EXPECT_EQ(dice.RemoteDiceCount, 0);
    EXPECT_EQ(dice.RemoteDiceText, "");

    // Through RemoteRoll the cut roll comes from the internal generator without a request.
    dice.RemoteDiceText = "4";
    dice.RemoteDiceCount = 2;
    FakeHttp http;
    FakeWait wait;
    bool busy = false;
    RemoteRoll(b, dice, http, busy, wait);
    EXPECT_TRUE(http.Asked.empty());
    EXPECT_TRUE(wait.Shown.empty());
    EXPECT_GE(b.Dice1, 1);
    EXPECT_LE(b.Dice1, 6);
}

TEST(RemoteDice, TheShuffleMovesOnlyTheDigitsOfTheFirstHundredLines) {
    DiceSources dice(4);
    std::string answer;
    for (int i = 0; i < 100; ++i)
        answer += std::string(1, char('1' + i % 6)) + "\n";
    answer += "tail";
    AcceptRemoteAnswer(dice, answer);
    const std::string& t = dice.RemoteDiceText;
    ASSERT_EQ(t.size(), answer.size());
    EXPECT_NE(t, answer);
    std::string before, after;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(t[2 * i + 1], '\n');
        before += answer[2 * i];
        after += t[2 * i];
    }
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
    EXPECT_EQ(t.substr(200), "tail");
}

TEST(RemoteDice, TheRequestIsMadeWithBusySetAndTheWaitCursorShown) {
    for (bool busyBefore : {false, true}) {
        DiceSources dice(5);
        FakeHttp http;
        FakeWait wait;
        bool busy = busyBefore;
        bool busyDuring = false;
        http.DuringRequest = [&] { busyDuring = busy; };
        TMainBoard b;
        RemoteRoll(b, dice, http, busy, wait);
        EXPECT_EQ(busyDuring, 1);
        EXPECT_EQ(busy, busyBefore);
        EXPECT_EQ(wait.Shown, (std::vector<bool>{true, false}));
    }
}

TEST(RemoteDice, AsksTheServiceAddressWhichTheEnvironmentCanReplace) {
    ::setenv("DORVANTA_DICE_BASE", "http://127.0.0.1:8123/", 1);
    DiceSources dice(6);
    FakeHttp http;
    FetchRemoteDice(dice, http);
    ASSERT_EQ(http.Asked.size(), 1u);
    EXPECT_EQ(http.Asked[0], "http://127.0.0.1:8123/integers/"
                             "?num=100&min=1&max=6&col=1&base=10&format=plain&rnd=new");
    ::unsetenv("DORVANTA_DICE_BASE");
    EXPECT_EQ(RemoteDiceAddress().rfind("https://www.random.org/integers/?num=100", 0), 0u);
}
