#include <gtest/gtest.h>

#include "control/spoken_dice.h"

using namespace dv;

TEST(SpokenDice, FirstTickSaysTheFirstDieSecondTheSecondThirdStops) {
    SpokenDice voice;
    voice.Start(3, 5);
    EXPECT_TRUE(voice.Running);
    EXPECT_EQ(voice.Tick(), "three");
    EXPECT_EQ(voice.Tick(), "five");
    EXPECT_TRUE(voice.Running);
    EXPECT_EQ(voice.Tick(), "");
    EXPECT_FALSE(voice.Running);
    EXPECT_EQ(voice.Tick(), "");

    voice.Start(6, 6); // a new roll starts over
    EXPECT_EQ(voice.Tick(), "six");
    EXPECT_EQ(DieVoiceClip(1), "one");
    EXPECT_EQ(DieVoiceClip(0), "");
    EXPECT_EQ(DieVoiceClip(7), "");
}

TEST(SpokenDice, NeedsBothVoiceAlertsAndSayPlayerDice) {
    TSettings s;
    EXPECT_TRUE(SpeaksPlayerDice(s));
    s.SayPlayerDice = 0;
    EXPECT_FALSE(SpeaksPlayerDice(s));
    s.SayPlayerDice = 1;
    s.VoiceAlerts = 0;
    EXPECT_FALSE(SpeaksPlayerDice(s));
}
