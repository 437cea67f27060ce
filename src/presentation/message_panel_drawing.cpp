// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/message_panel_drawing.h"

#include <QPainter>

#include "presentation/board_skins.h"
#include "presentation/board_text.h"
#include "presentation/layered_image.h"

namespace dv {

namespace {
constexpr QRgb TitleColour = 0xF0808080;
constexpr QRgb BodyColour = 0xFFB0B0B0;
constexpr QRgb MarkedColour = 0xFFFFFFFF;
constexpr QRgb MarkColour = 0xFFC25C3A; // the accent of the game's menus
constexpr int SecondColumnLeft = 250;
constexpr QRgb IconKeyColour = 0xFF272727;
constexpr int BodyLeft = 105;
constexpr int BodyRight = 388;  // the text's room ends short of the panel's right edge
constexpr int FlowTop = 58;     // where lines too long for the panel start to flow
constexpr int RuleTop = 168;    // the rule above the buttons
constexpr int ButtonSize = 60;  // the yes and no buttons, square
constexpr int CaptionGap = 2;   // between a button and its words
constexpr int ParagraphGap = 4; // between two flowing lines

// The text drawn wrapped at word boundaries into the room's width from y on; the y under it.
int DrawWrapped(QImage& img, const QString& text, int y, QRgb colour, const QFont& font) {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(QColor::fromRgba(colour));
    const QRect room(BodyLeft, y, BodyRight - BodyLeft, RuleTop - y);
    const QRect used = p.boundingRect(room, Qt::TextWordWrap, text);
    p.drawText(room, Qt::TextWordWrap, text);
    return y + used.height();
}

// A line too long for its place (and no line marked as a choice): all of them flow wrapped in
// a smaller font, one under the other.
bool LinesFlow(const MessagePanel& panel, const QFont& body) {
    if (panel.MarkedLine != 0) return false;
    for (const std::string* line : {&panel.Line1, &panel.Line2, &panel.Line3})
        if (TextWidth(QString::fromStdString(*line), body) > BodyRight - BodyLeft) return true;
    return false;
}

void DrawFlowingLines(QImage& img, const MessagePanel& panel) {
    const QFont small = BoardFont(960);
    int y = FlowTop;
    for (const std::string* line : {&panel.Line1, &panel.Line2, &panel.Line3})
        if (!line->empty())
            y = DrawWrapped(img, QString::fromStdString(*line), y, BodyColour, small) +
                ParagraphGap;
}

// The words under a button whose left edge is at x (area pixels), centred on it.
void DrawCaption(QImage& img, const std::string& caption, int buttonLeft, bool flat) {
    if (caption.empty()) return;
    const QFont font = BoardFont(960);
    const QString text = QString::fromStdString(caption);
    const QPoint place = PanelPlace(flat);
    const int centre = buttonLeft - place.x() + ButtonSize / 2;
    DrawTextAt(img, text, centre - TextWidth(text, font) / 2,
               PanelButtonTop(flat) - place.y() + ButtonSize + CaptionGap, BodyColour, font);
}

} // namespace

int PanelIconPicture(int icon) {
    switch (icon) {
    case 1:
        return 54;
    case 2:
        return 124;
    case 4:
        return 126;
    case 5:
        return 127;
    case 6:
        return 128;
    case 7:
        return 129;
    case 8:
        return 130;
    case 9:
        return 131;
    case 10:
        return 132;
    case 12:
        return 125;
    default:
        return 0;
    }
}

QPoint PanelPlace(bool flat) {
    return flat ? QPoint(261, 189) : QPoint(261, 159);
}
int PanelButtonTop(bool flat) {
    return flat ? 368 : 338;
}

int PanelLineTop(const MessagePanel& panel, int line) {
    // Three lines at 75, 105, 135; two (first and second) at 90 and 120; the second alone at 105.
    const int threeTops[3] = {75, 105, 135}, twoTops[3] = {90, 120, 150};
    const int* tops = !panel.Line3.empty() ? threeTops : !panel.Line1.empty() ? twoTops : threeTops;
    return tops[line - 1];
}

int PanelLineAt(const MessagePanel& panel, QPoint inPanel) {
    const std::string* lines[3] = {&panel.Line1, &panel.Line2, &panel.Line3};
    for (int line = 1; line <= 3; ++line) {
        const int top = PanelLineTop(panel, line) - 3;
        if (!lines[line - 1]->empty() && inPanel.x() >= BodyLeft - 22 && inPanel.y() >= top &&
            inPanel.y() < top + PanelLineHeight)
            return line;
    }
    return 0;
}

QImage DrawMessagePanel(PictureList& pictures, const MessagePanel& panel, bool flat) {
    const QImage& plate = pictures.At(Picture::MessagePanel);
    QImage img = plate.isNull() ? QImage(404, 264, QImage::Format_ARGB32_Premultiplied)
                                : plate.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (plate.isNull()) img.fill(QColor(0x27, 0x27, 0x27));
    DrawTextAt(img, QString::fromStdString(panel.Title), 18, 14, TitleColour, BoardFont(1152));
    const QFont body = BoardFont(1248);
    const std::string* lines[3] = {&panel.Line1, &panel.Line2, &panel.Line3};
    const bool flow = LinesFlow(panel, body);
    if (flow) DrawFlowingLines(img, panel);
    for (int i = 0; i < 3 && !flow; ++i) {
        if (lines[i]->empty()) continue;
        const int top = PanelLineTop(panel, i + 1);
        const bool marked = panel.MarkedLine == i + 1;
        if (marked) { // a bar behind the chosen line and a mark before it
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xC2, 0x5C, 0x3A, 70));
            const int left = BodyLeft - 22;
            const int right = static_cast<int>(img.deviceIndependentSize().width()) - 40;
            p.drawRoundedRect(QRectF(left, top - 3, right - left, PanelLineHeight), 5, 5);
            p.setBrush(QColor::fromRgba(MarkColour));
            const QPointF arrow[3] = {QPointF(BodyLeft - 16, top + 4),
                                      QPointF(BodyLeft - 16, top + PanelLineHeight - 10),
                                      QPointF(BodyLeft - 8, top + PanelLineHeight / 2.0 - 3)};
            p.drawPolygon(arrow, 3);
        }
        const QString text = QString::fromStdString(*lines[i]);
        const QRgb colour = marked ? MarkedColour : BodyColour;
        DrawTextAt(img, text.section(QLatin1Char('\t'), 0, 0), BodyLeft, top, colour, body);
        if (text.contains(QLatin1Char('\t')))
            DrawTextAt(img, text.section(QLatin1Char('\t'), 1), SecondColumnLeft, top, colour,
                       body);
    }
    if (const int icon = PanelIconPicture(panel.Icon); icon != 0 && !pictures.At(icon).isNull()) {
        QPainter p(&img);
        p.drawImage(30, 90, KeyedOut(pictures.At(icon), IconKeyColour));
    }
    if (panel.Buttons == PanelButtons::YesNo) {
        DrawCaption(img, panel.YesCaption, YesButtonLeft, flat);
        DrawCaption(img, panel.NoCaption, NoButtonLeft, flat);
    }
    return img;
}

} // namespace dv
