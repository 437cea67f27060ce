#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "presentation/picture_list.h"
#include "presentation/qt_sounds.h"
#include "presentation/status_texts.h"

using namespace dv;

TEST(QtSounds, AClipStillPlayingIsNotRestartedAndNoDeviceIsNoError) {
    QtSounds sounds;
    sounds.PlayClip("AudioPlayer29"); // "Menu", 0.78 s
    sounds.PlayClip("AudioPlayer29");
    sounds.PlayClip("AudioPlayer33");
    EXPECT_EQ(sounds.TimesStarted("AudioPlayer29"), 1);
    EXPECT_TRUE(sounds.IsPlaying("AudioPlayer29"));
    EXPECT_EQ(sounds.TimesStarted("AudioPlayer33"), 1);
    EXPECT_FLOAT_EQ(sounds.Volume("AudioPlayer33"), 0.65f);
    EXPECT_FLOAT_EQ(sounds.Volume("AudioPlayer29"), 1.0f);
    sounds.PlayClip("AudioPlayer6"); // the click is 0.03 s long
    QElapsedTimer t;
    t.start();
    while (sounds.IsPlaying("AudioPlayer6") && t.elapsed() < 2000)
        QCoreApplication::processEvents();
    sounds.PlayClip("AudioPlayer6");
    EXPECT_EQ(sounds.TimesStarted("AudioPlayer6"), 2);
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
    EXPECT_EQ(status.Image324.Alpha(0), 255); // 8 ticks left
    status.Advance(true);
    EXPECT_EQ(status.Image324.Alpha(0), 32 * 7);
    for (int i = 0; i < 7; ++i)
        status.Advance(true);
    EXPECT_EQ(status.BubbleText(), "Playing");
    EXPECT_EQ(status.Image324.Alpha(0), 255);
    // A game ending switches the bubble on the next tick.
    status.Advance(false);
    status.Advance(false);
    EXPECT_EQ(status.BubbleText(), "Paused");
}
