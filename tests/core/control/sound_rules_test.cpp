#include <gtest/gtest.h>

#include "control/headless_ports.h"
#include "control/sound_rules.h"

using namespace dv;

TEST(SoundRules, ButtonsSpeakWithVoiceAlertsElseClickWithSoundFx) {
    struct Case {
        uint8_t voice, fx;
        std::vector<std::string> played;
        int64_t waited;
    } cases[] = {
        {1, 0, {"AudioPlayer29"}, 0},
        {1, 1, {"AudioPlayer29"}, 0},
        {0, 1, {"AudioPlayer6"}, 30},
        {0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        ManualClock clock;
        HeadlessWaiter waiter(clock);
        RecordingSounds sounds;
        TSettings settings;
        settings.VoiceAlerts = c.voice;
        settings.SoundFx = c.fx;
        ClickOrVoice(sounds, waiter, settings, "AudioPlayer29");
        EXPECT_EQ(sounds.Played, c.played);
        EXPECT_EQ(waiter.WaitedMs, c.waited);
    }
}

TEST(SoundRules, DiceAreSpokenByValue) {
    RecordingSounds sounds;
    for (int v : {0, 1, 4, 6, 7})
        SayDie(sounds, v);
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{"one", "four", "six"}));
}
