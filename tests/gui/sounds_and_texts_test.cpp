// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "presentation/picture_list.h"
#include "presentation/qt_sounds.h"
#include "presentation/status_texts.h"

using namespace dv;

TEST(QtSounds, AClipStillPlayingIsNotRestartedAndNoDeviceIsNoError) {
    QtSounds sounds;
    sounds.Start(SoundClip::VoiceMenu); // "Menu", 0.78 s
    sounds.Start(SoundClip::VoiceMenu);
    sounds.Start(SoundClip::VoiceMusic);
    EXPECT_EQ(sounds.TimesStarted(SoundClip::VoiceMenu), 1);
    EXPECT_TRUE(sounds.IsPlaying(SoundClip::VoiceMenu));
    EXPECT_EQ(sounds.TimesStarted(SoundClip::VoiceMusic), 1);
    EXPECT_FLOAT_EQ(sounds.Volume(SoundClip::VoiceMusic), 0.65f);
    EXPECT_FLOAT_EQ(sounds.Volume(SoundClip::VoiceMenu), 1.0f);
    sounds.Start(SoundClip::Click); // the click is 0.03 s long
    QElapsedTimer t;
    t.start();
    while (sounds.IsPlaying(SoundClip::Click) && t.elapsed() < 2000)
        QCoreApplication::processEvents();
    sounds.Start(SoundClip::Click);
    EXPECT_EQ(sounds.TimesStarted(SoundClip::Click), 2);
}

TEST(StatusTexts, TipsCountDownThenTheBubbleTellsWhetherAGameRuns) {
    PictureList pictures;
    StatusTexts status(pictures);
    EXPECT_EQ(status.BubbleText(), "Welcome");
    status.ShowTip("Undo");
    EXPECT_EQ(status.TipTicks(), 25);
    status.Advance(true);
    status.ShowTip("Undo"); // the same tip again: not restarted
    EXPECT_EQ(status.TipTicks(), 24);
    for (int i = 0; i < 16; ++i)
        status.Advance(true);
    EXPECT_EQ(status.Bubble.Alpha(0), 255); // 8 ticks left
    status.Advance(true);
    EXPECT_EQ(status.Bubble.Alpha(0), 32 * 7);
    for (int i = 0; i < 7; ++i)
        status.Advance(true);
    EXPECT_EQ(status.BubbleText(), "Playing");
    EXPECT_EQ(status.Bubble.Alpha(0), 255);
    // A game ending switches the bubble on the next tick.
    status.Advance(false);
    status.Advance(false);
    EXPECT_EQ(status.BubbleText(), "Paused");
}
