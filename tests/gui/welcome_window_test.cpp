#include <QImage>
#include <gtest/gtest.h>

#include "presentation/welcome_window.h"

TEST(WelcomeWindow, PaintsTheProductNameOnAFullSizeWindow) {
    WelcomeWindow w;
    EXPECT_EQ(w.size(), QSize(1024, 768));
    QImage shot = w.grab().toImage();
    // The name is drawn in gold on the dark background: some pixel in the centre is bright.
    bool bright = false;
    for (int x = 300; x < 724 && !bright; ++x)
        bright = qRed(shot.pixel(x, 384)) > 200;
    EXPECT_TRUE(bright);
}
