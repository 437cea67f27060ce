// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/replay_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string_view>

#include "control/game.h"
#include "control/settings_options.h"
#include "presentation/panel_colours.h"

namespace dv {

namespace {

const QColor kPlate(22, 19, 17);
const QColor kButton(48, 36, 30);
const QColor kButtonHover(74, 52, 40);
const QColor kGlyph(230, 220, 203);
const QColor kDimmed(110, 100, 94);

// The controls' places in area pixels on the 404 x 66 bar.
struct Spot {
    int X, Y, W, H;
    bool Round;
};
constexpr Spot kSpots[ReplayBar::ControlCount] = {
    {12, 11, 44, 44, true},   // back
    {60, 8, 50, 50, true},    // pause or go on
    {114, 11, 44, 44, true},  // forward
    {168, 19, 28, 28, true},  // slower
    {292, 19, 28, 28, true},  // faster
    {328, 16, 66, 34, false}, // play on
};
// The move reached and the speed, between the speed buttons.
constexpr int kMiddleLeft = 198, kMiddleWidth = 92;

constexpr const char* kNames[ReplayBar::ControlCount] = {
    "Step back", "Pause or go on", "Step forward", "Slower", "Faster", "Play on from here"};

// A triangle pointing right (or left) filling box.
QPainterPath Triangle(const QRectF& box, bool right) {
    QPainterPath path;
    if (right) {
        path.moveTo(box.left(), box.top());
        path.lineTo(box.right(), box.center().y());
        path.lineTo(box.left(), box.bottom());
    } else {
        path.moveTo(box.right(), box.top());
        path.lineTo(box.left(), box.center().y());
        path.lineTo(box.right(), box.bottom());
    }
    path.closeSubpath();
    return path;
}

} // namespace

ReplayBar::ReplayBar(QWidget* parent, const Game& game) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("replay-bar"));
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

const char* ReplayBar::CommandName(Control control) {
    return kNames[static_cast<int>(control)];
}

QRect ReplayBar::Place(Control control) const {
    const Spot& s = kSpots[static_cast<int>(control)];
    const double k = width() / double(Width);
    return QRectF(s.X * k, s.Y * k, s.W * k, s.H * k).toAlignedRect();
}

std::optional<ReplayBar::Control> ReplayBar::ControlAt(QPoint at) const {
    for (int i = 0; i < ControlCount; ++i)
        if (Place(static_cast<Control>(i)).contains(at)) return static_cast<Control>(i);
    return std::nullopt;
}

bool ReplayBar::Enabled(Control control) const {
    const GameState& s = game_.State();
    const TReplayControl& r = s.ReplayControl;
    switch (control) {
    case Control::Back:
        return r.Trail.MovesPassed() > 0;
    case Control::PauseOrGoOn:
        return !r.GameOver;
    case Control::Forward:
        return !r.GameOver;
    case Control::Slower:
        return game_.Settings().Values().ReplaySpeed > 0;
    case Control::Faster:
        return game_.Settings().Values().ReplaySpeed + 1 <
               int(EntryOf(SettingsOption::ReplaySpeed).Labels.size());
    case Control::PlayOn:
        return game_.ReplayPlayOnAllowed();
    }
    return false;
}

QString ReplayBar::MoveText() const {
    const TReplayControl& r = game_.State().ReplayControl;
    if (r.GameOver) return QStringLiteral("Game over");
    // The move on show: the one made last, or the next one once its roll is shown.
    const int move = std::min(r.Trail.MovesPassed() + (r.RollShown ? 1 : 0), r.Moves);
    return QStringLiteral("Move %1 of %2").arg(move).arg(r.Moves);
}

QString ReplayBar::SpeedText() const {
    const GameState& s = game_.State();
    const std::string text =
        OptionValueText(SettingsOption::ReplaySpeed, game_.Settings().Values(), s.Match);
    return QString::fromStdString(text);
}

QString ReplayBar::Shown() const {
    QString shown = MoveText() + SpeedText();
    shown += game_.State().ReplayControl.Paused ? QLatin1Char('p') : QLatin1Char('r');
    for (int i = 0; i < ControlCount; ++i)
        shown += Enabled(static_cast<Control>(i)) ? QLatin1Char('1') : QLatin1Char('0');
    shown += hover_ ? QChar(u'a' + static_cast<int>(*hover_)) : QLatin1Char('-');
    return shown;
}

bool ReplayBar::Sync(bool boardShown) {
    const bool shown = boardShown && game_.State().Flags.ReplayActive;
    if (shown != isVisible()) {
        setVisible(shown);
        if (shown) raise();
    }
    if (!shown) {
        hover_.reset();
        return false;
    }
    if (Shown() != drawn_) update();
    return true;
}

void ReplayBar::paintEvent(QPaintEvent*) {
    drawn_ = Shown();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = width() / double(Width);
    p.setPen(QPen(PanelCopper, 1.5 * k));
    p.setBrush(kPlate);
    p.drawRoundedRect(QRectF(rect()).adjusted(k, k, -k, -k), height() / 2.0 - k,
                      height() / 2.0 - k);

    const bool paused = game_.State().ReplayControl.Paused;
    for (int i = 0; i < ControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        const QRectF box = Place(control);
        const bool on = Enabled(control);
        p.setPen(QPen(on ? PanelCopper : kDimmed, 1.2 * k));
        p.setBrush(hover_ == control && on ? kButtonHover : kButton);
        if (kSpots[i].Round)
            p.drawEllipse(box);
        else
            p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        const QColor glyph = on ? kGlyph : kDimmed;
        p.setPen(Qt::NoPen);
        p.setBrush(glyph);
        const QPointF c = box.center();
        const double g = box.height() * 0.22; // half the glyph's height
        switch (control) {
        case Control::Back:
            p.drawRect(QRectF(c.x() - 1.1 * g, c.y() - g, 0.35 * g, 2 * g));
            p.drawPath(Triangle(QRectF(c.x() - 0.6 * g, c.y() - g, 1.6 * g, 2 * g), false));
            break;
        case Control::Forward:
            p.drawPath(Triangle(QRectF(c.x() - g, c.y() - g, 1.6 * g, 2 * g), true));
            p.drawRect(QRectF(c.x() + 0.75 * g, c.y() - g, 0.35 * g, 2 * g));
            break;
        case Control::PauseOrGoOn:
            if (paused) {
                p.drawPath(Triangle(QRectF(c.x() - 0.7 * g, c.y() - g, 1.8 * g, 2 * g), true));
            } else {
                p.drawRect(QRectF(c.x() - 0.85 * g, c.y() - g, 0.6 * g, 2 * g));
                p.drawRect(QRectF(c.x() + 0.25 * g, c.y() - g, 0.6 * g, 2 * g));
            }
            break;
        case Control::Slower:
        case Control::Faster: {
            const double w = box.width() * 0.36, t = 2.2 * k;
            p.drawRect(QRectF(c.x() - w / 2, c.y() - t / 2, w, t));
            if (control == Control::Faster) p.drawRect(QRectF(c.x() - t / 2, c.y() - w / 2, t, w));
            break;
        }
        case Control::PlayOn: {
            QFont f = font();
            f.setPixelSize(int(13 * k));
            f.setBold(true);
            p.setFont(f);
            p.setPen(glyph);
            p.drawText(box, Qt::AlignCenter, QStringLiteral("Play on"));
            break;
        }
        }
    }
    // Between the speed buttons: the move reached, and the speed.
    const QRectF middle(kMiddleLeft * k, 11 * k, kMiddleWidth * k, 44 * k);
    QFont f = font();
    f.setPixelSize(int(12 * k));
    f.setBold(true);
    p.setFont(f);
    p.setPen(PanelText);
    p.drawText(QRectF(middle.left(), middle.top(), middle.width(), middle.height() / 2),
               Qt::AlignHCenter | Qt::AlignBottom, MoveText());
    f.setBold(false);
    f.setPixelSize(int(12 * k));
    p.setFont(f);
    p.setPen(PanelValue);
    p.drawText(QRectF(middle.left(), middle.center().y() + 2 * k, middle.width(),
                      middle.height() / 2 - 2 * k),
               Qt::AlignHCenter | Qt::AlignTop, SpeedText());
}

void ReplayBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<Control> control = ControlAt(event->position().toPoint());
    if (control && OnClick) OnClick(*control);
}

void ReplayBar::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<Control> control = ControlAt(event->position().toPoint());
    if (control == hover_) return;
    hover_ = control;
    if (control && OnHover) OnHover(QString::fromLatin1(CommandName(*control)));
    update();
}

void ReplayBar::leaveEvent(QEvent*) {
    hover_.reset();
    update();
}

} // namespace dv
