// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/status_texts.h"

#include "presentation/animation_tables.h"
#include "presentation/board_text.h"

namespace dv {

namespace {
constexpr int BubblePlatePicture = 114;
constexpr int CaptionBackdropPicture = 22;
constexpr QRgb TextColour = 0xFF808080;
constexpr QRgb ShadowColour = 0xFF191919;

void SetOnly(LayeredImage& surface, const QImage& picture) {
    surface.SetPicture(0, picture);
    surface.RepaintNow();
}
} // namespace

StatusTexts::StatusTexts(PictureList& pictures) : pictures_(pictures) {
    for (LayeredImage* s : {&Bubble, &Clock, &Caption})
        s->SetRect(s->AddLayer(), QRectF(QPointF(0, 0), s->Size()));
    DrawBubble(QStringLiteral("Welcome"));
}

QImage StatusTexts::BubblePlate(const QString& text) {
    const QImage& plate = pictures_.At(BubblePlatePicture);
    QImage img =
        plate.isNull() ? QImage(142, 42, QImage::Format_ARGB32_Premultiplied) : plate.copy();
    if (plate.isNull()) img.fill(Qt::transparent);
    const QFont font = BoardFont(1248);
    DrawTextAt(img, text, (142 - TextWidth(text, font)) / 2 - 2, 10, TextColour, font);
    return img;
}

void StatusTexts::DrawBubble(const QString& text) {
    shown_ = text;
    SetOnly(Bubble, BubblePlate(text));
}

void StatusTexts::ShowTip(const QString& text) {
    if (text == tip_) return;
    tip_ = text;
    DrawBubble(text);
    tipTicks_ = TextShownTicks;
    Bubble.SetAlpha(0, 255);
    Bubble.RepaintNow();
}

void StatusTexts::ShowClock(const QString& text) {
    SetOnly(Clock, BubblePlate(text));
}

void StatusTexts::ShowCaption(const QString& text) {
    if (text == caption_) return;
    caption_ = text;
    const QImage& backdrop = pictures_.At(CaptionBackdropPicture);
    QImage img = backdrop.isNull() ? QImage(800, 41, QImage::Format_ARGB32_Premultiplied)
                                   : CopyOfPart(backdrop, QRect(0, 0, 800, 41));
    if (backdrop.isNull()) img.fill(Qt::transparent);
    const QFont font = BoardFont(1248);
    const int x = (800 - TextWidth(text, font)) / 2;
    DrawTextAt(img, text, x + 1, 10, ShadowColour, font);
    DrawTextAt(img, text, x, 9, TextColour, font);
    captionTicks_ = TextShownTicks;
    Caption.SetAlpha(0, 255);
    SetOnly(Caption, img);
}

void StatusTexts::Advance(bool gameInProgress) {
    const int game = gameInProgress ? 1 : 0;
    if (lastGame_ >= 0 && game != lastGame_) tipTicks_ = 1;
    lastGame_ = game;
    if (tipTicks_ > 0) {
        --tipTicks_;
        if (tipTicks_ == 0) {
            DrawBubble(gameInProgress ? QStringLiteral("Playing") : QStringLiteral("Paused"));
            Bubble.SetAlpha(0, 255);
        } else {
            Bubble.SetAlpha(0, TextFadeAlpha(tipTicks_));
        }
        Bubble.RepaintNow();
    }
    if (captionTicks_ > 0) {
        --captionTicks_;
        if (captionTicks_ == 0) caption_.clear();
        Caption.SetAlpha(0, TextFadeAlpha(captionTicks_));
        Caption.RepaintNow();
    }
}

} // namespace dv
