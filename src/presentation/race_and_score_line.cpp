// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/race_and_score_line.h"

#include <QPainter>

#include "control/game_state.h"
#include "control/score_texts.h"
#include "presentation/panel_colours.h"

namespace dv {

namespace {
const QColor kPlate(24, 20, 18, 224);
const QColor kText(230, 220, 203);
} // namespace

RaceAndScoreLine::RaceAndScoreLine(QWidget* parent, const GameState& state,
                                   const TSettings& settings)
    : QWidget(parent), state_(state), settings_(settings) {
    setObjectName(QStringLiteral("race-and-score"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

QString RaceAndScoreLine::ScoreText() const {
    return QString::fromStdString(AwayScoreText(state_.Match, settings_));
}

QString RaceAndScoreLine::RaceText() const {
    if (!state_.Match.GameInProgress) return {};
    return QString::fromStdString(PipLeadText(state_.Board.PlayerPips, state_.Board.ComputerPips));
}

void RaceAndScoreLine::Sync(bool boardShown) {
    const bool shown = boardShown && settings_.PipsAndAwayScore && state_.Match.GameInProgress;
    if (shown != isVisible()) setVisible(shown);
    if (shown && ScoreText() + RaceText() != drawn_) update();
}

void RaceAndScoreLine::paintEvent(QPaintEvent*) {
    drawn_ = ScoreText() + RaceText();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font();
    f.setPixelSize(std::max(9, height() * 13 / 22));
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics metrics(f);
    // Each plate centred over its half of the board.
    const auto plate = [&](const QString& text, double centre) {
        if (text.isEmpty()) return;
        const double w = metrics.horizontalAdvance(text) + height() * 1.4;
        const QRectF box(centre - w / 2, 0.5, w, height() - 1.0);
        p.setPen(QPen(PanelCopper, 1.2));
        p.setBrush(kPlate);
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        p.setPen(kText);
        p.drawText(box, Qt::AlignCenter, text);
    };
    plate(ScoreText(), width() * 0.25);
    plate(RaceText(), width() * 0.75);
}

} // namespace dv
