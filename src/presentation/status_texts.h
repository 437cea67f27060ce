// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The short texts of the main screen: the status bubble (hover tips, then "Playing" or
// "Paused"), the clock plate, and the start screen's caption line. A tip or a caption stays
// for 25 ticks of the game timer: opaque while more than 7 remain, then fading out.
#include <QString>

#include "presentation/layered_image.h"
#include "presentation/picture_list.h"

namespace dv {

class StatusTexts {
  public:
    explicit StatusTexts(PictureList& pictures);

    LayeredImage Bubble{QSize(142, 42)};  // the status bubble [Image324]
    LayeredImage Clock{QSize(142, 42)};   // the clock [Image322]
    LayeredImage Caption{QSize(800, 41)}; // the caption line of the start screen [Image323]

    // A tip in the bubble; a tip equal to the one shown is neither redrawn nor restarted.
    void ShowTip(const QString& text);
    // Forgets the remembered tip so that the same tip can appear again.
    void ForgetTip() { tip_.clear(); }
    void ShowClock(const QString& text);
    void ShowCaption(const QString& text);
    void ForgetCaption() { caption_.clear(); }
    // One tick of the game timer; gameInProgress decides "Playing" or "Paused".
    void Advance(bool gameInProgress);

    const QString& BubbleText() const { return shown_; }
    int TipTicks() const { return tipTicks_; }
    int CaptionTicks() const { return captionTicks_; }

  private:
    QImage BubblePlate(const QString& text); // the plate with a text as the bubble shows it
    void DrawBubble(const QString& text);

    PictureList& pictures_;
    QString tip_, shown_, caption_;
    int tipTicks_ = 0;
    int captionTicks_ = 0;
    int lastGame_ = -1;
};

} // namespace dv
