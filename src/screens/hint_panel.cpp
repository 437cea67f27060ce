// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/hint_panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstdio>

#include "control/computer_levels.h"
#include "control/match_rules.h"
#include "presentation/panel_colours.h"

namespace dv {

namespace {

constexpr int kWidth = 560;
constexpr int kRowHeight = 24;
// Six rows keep the panel low enough to pass above or below the cube on a 1024 x 768 board.
constexpr int kRowsShown = 6;
constexpr int kTop = 64; // the first row, under the title and the headings
constexpr int kHeight = kTop + kRowsShown * kRowHeight + 96;
constexpr int kMargin = 16;
constexpr int kColumns[] = {kMargin, 62, 248, 318, 388, 458}; // #, play, equity, diff, win, gammon

const QColor kPanel(22, 19, 17, 242);

QString Fixed(double x, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, x);
    return QString::fromLatin1(text);
}

// The panel's row `shown` (0 the top one) showing list row `row`: the chosen one copper, every
// other one lightly shaded.
QRect PaintRow(QPainter& p, int shown, int row, bool chosen) {
    const QRect line(6, kTop + shown * kRowHeight, kWidth - 12, kRowHeight);
    if (chosen)
        p.fillRect(line, PanelCopper);
    else if (row % 2)
        p.fillRect(line, PanelRowShade);
    return line;
}

QFont PixelFont(const QFont& base, int pixels, bool bold) {
    QFont f(base);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

std::string Points(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", x);
    return text;
}

// Why the game's rules keep the Player from doubling now; "" when they do not.
std::string CannotDoubleNote(const TMatchState& m, const TSettings& s) {
    switch (PlayerCubeClick(m, s)) {
    case CubeClick::OfferDouble:
        return "";
    case CubeClick::CrawfordNotice:
        return "You cannot double in the Crawford game.";
    case CubeClick::Refused:
        break;
    }
    if (!s.DoublingCube) return "The doubling cube is not in use.";
    if (m.CubeValue > 1 && m.CubeOwner != PlayerSide)
        return "The Computer owns the cube: you cannot double now.";
    if (s.AutomaticPlayerDice)
        return "Your dice are rolled for you (an option): you cannot double.";
    return "A double can win you nothing more in this match: you cannot double.";
}

} // namespace

HintPanel::HintPanel(QWidget* mainWindow, const ScreenContext& context, NetworkSource networks,
                     PlayWriter notation)
    : QWidget(mainWindow), c_(context), networks_(std::move(networks)),
      notation_(std::move(notation)), search_(std::make_unique<PlayList>()),
      outcomes_(std::make_unique<PlayOutcomes>()), replies_(std::make_unique<PlayOutcomes>()) {
    setObjectName(QStringLiteral("hint"));
    setFocusPolicy(Qt::StrongFocus);
    resize(kWidth, kHeight);
    if (mainWindow) mainWindow->installEventFilter(this);
    rollWatch_ = new QTimer(this);
    rollWatch_->setInterval(250);
    connect(rollWatch_, &QTimer::timeout, this, [this] {
        if (!isVisible() || !cubeHint_) {
            rollWatch_->stop();
        } else if (!c_.G.CubeHintAllowed()) {
            rollWatch_->stop();
            hide();
        }
    });
    hide();
}

HintPanel::~HintPanel() = default;

bool HintPanel::Open() {
    const bool cube = !c_.G.HintAllowed() && c_.G.CubeHintAllowed();
    if (!c_.G.HintAllowed() && !cube) {
        c_.ErrorSound();
        return false;
    }
    c_.ClickSound();
    cubeHint_ = cube;
    const GameState& s = c_.State();
    SnapshotPosition(s.Snapshot, start_);
    dice_ = std::to_string(s.Snapshot.SnapDice1) + "-" + std::to_string(s.Snapshot.SnapDice2);
    ranked_.clear();
    notations_.clear();
    facts_.clear();
    before_.reset();
    selected_ = first_ = 0;
    message_.clear();
    level_ = RankingLevel(LevelOf(c_.Settings()));
    std::string error;
    const TNeuralWeights* weights = networks_ ? networks_(error) : nullptr;
    if (!weights) {
        message_ = "The hint needs the Strong level's network: " +
                   (error.empty() ? std::string("it is not part of this program") : error) + ".";
    } else if (cube) {
        OpenCubeHint(weights);
    } else {
        outcomes_->Generate(*search_, start_, s.Snapshot.SnapDice1, s.Snapshot.SnapDice2, true);
        RankPlays(JudgeFor(weights), *search_, *outcomes_, PlayerSide,
                  CubeSituationFor(s.Match, c_.Settings(), PlayerSide), level_, ranked_);
        for (const THintPlay& h : ranked_)
            notations_.push_back(PlayIsEmpty(h.Play) ? "no legal move" : notation_(start_, h.Play));
        facts_.resize(ranked_.size());
    }
    Place();
    show();
    raise();
    setFocus();
    update();
    return true;
}

void HintPanel::Place() {
    const QWidget* window = parentWidget();
    if (!window) return;
    if (dragged_) {
        move(KeptInside(pos()));
        return;
    }
    const QPoint topRight(window->width() - width(), 0);
    move(PartsInSight ? LeastHidingPlace(window->size(), size(), PartsInSight(), topRight)
                      : topRight);
}

QPoint HintPanel::KeptInside(QPoint to) const {
    const QRect area = parentWidget()->rect();
    to.setX(std::clamp(to.x(), area.left() - width() + 80, area.right() - 80));
    to.setY(std::clamp(to.y(), area.top(), area.bottom() - 40));
    return to;
}

bool HintPanel::eventFilter(QObject* watched, QEvent* event) {
    // The main window's parts take their new places first.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        QTimer::singleShot(0, this, [this] { Place(); });
    return QWidget::eventFilter(watched, event);
}

NeuralComputer& HintPanel::JudgeFor(const TNeuralWeights* weights) {
    if (!judge_ || judgeWeights_ != weights) {
        judge_ = std::make_unique<NeuralComputer>(*weights, 0);
        judgeWeights_ = weights;
    }
    return *judge_;
}

void HintPanel::OpenCubeHint(const TNeuralWeights* weights) {
    const GameState& s = c_.State();
    start_ = s.Board;
    cubeChances_ = JudgeFor(weights).CubeChancesOnRoll(*search_, start_, PlayerSide, level_);
    const TCubeSituation situation = CubeSituationFor(s.Match, c_.Settings(), PlayerSide);
    inMatch_ = situation.Match;
    verdict_ = CubeVerdictFor(cubeChances_, situation);
    cubeNote_ = CannotDoubleNote(s.Match, c_.Settings());
    rollWatch_->start();
}

std::string HintPanel::CubeReason() const {
    if (!cubeNote_.empty()) return cubeNote_;
    const TCubeVerdict& v = verdict_;
    const std::string yours =
        v.Double()
            ? "Doubling gains " + Points(v.Doubled() - v.NoDouble) + " over playing on"
            : "Playing on is worth " + Points(v.NoDouble - v.Doubled()) + " more than doubling";
    const std::string answer = v.Take() ? "the Computer should take: passing would cost it " +
                                              Points(v.DoublePass - v.DoubleTake) + " more."
                                        : "the Computer should pass: taking would cost it " +
                                              Points(v.DoubleTake - v.DoublePass) + " more.";
    return yours + "; after a double " + answer;
}

void HintPanel::DoubleNow() {
    hide();
    c_.G.DoubleDecided();
}

void HintPanel::Select(int row) {
    if (ranked_.empty()) return;
    selected_ = std::clamp(row, 0, PlayCount() - 1);
    if (selected_ < first_) first_ = selected_;
    if (selected_ >= first_ + kRowsShown) first_ = selected_ - kRowsShown + 1;
    update();
}

const TPlayFacts& HintPanel::FactsOf(int row) {
    auto& f = facts_[static_cast<size_t>(row)];
    if (!f)
        f = FactsAfterPlay(start_, ranked_[static_cast<size_t>(row)].After, PlayerSide, *search_,
                           *replies_);
    return *f;
}

std::string HintPanel::WhyText() {
    if (ranked_.empty() || selected_ == 0) return "";
    if (!before_) before_ = FactsAfterPlay(start_, start_, PlayerSide, *search_, *replies_);
    const TPlayFacts best = FactsOf(0);
    return WhyLine(notations_[0], best, notations_[static_cast<size_t>(selected_)],
                   FactsOf(selected_), *before_);
}

void HintPanel::PlaySelected() {
    if (!PlayButtonShown()) return;
    if (cubeHint_) {
        DoubleNow();
        return;
    }
    const TPlay play = ranked_[static_cast<size_t>(selected_)].Play;
    hide();
    c_.G.PlayChosenPlay(play);
}

int HintPanel::RowAt(QPoint p) const {
    if (p.y() < kTop || p.y() >= kTop + kRowsShown * kRowHeight) return -1;
    const int row = first_ + (p.y() - kTop) / kRowHeight;
    return row < PlayCount() ? row : -1;
}

QRect HintPanel::PlayButton() const {
    return {kWidth - 2 * 96 - kMargin - 8, kHeight - 40, 96, 28};
}

QRect HintPanel::CloseButton() const {
    return {kWidth - 96 - kMargin, kHeight - 40, 96, 28};
}

void HintPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(PanelCopper, 2));
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);

    p.setFont(PixelFont(font(), 18, true));
    p.setPen(PanelValue);
    p.drawText(QRect(kMargin, 8, kWidth - 2 * kMargin, 26), Qt::AlignLeft | Qt::AlignVCenter,
               cubeHint_ ? QStringLiteral("Cube hint before your roll")
                         : QStringLiteral("Hint for your %1").arg(QString::fromStdString(dice_)));
    p.setFont(PixelFont(font(), 12, false));
    p.setPen(PanelHeading);
    p.drawText(QRect(kMargin, 8, kWidth - 2 * kMargin, 26), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromLatin1(cubeHint_ ? "%1 evaluator" : "%1 evaluator, points per game")
                   .arg(QString::fromLatin1(ComputerLevelName(level_).data(),
                                            static_cast<int>(ComputerLevelName(level_).size()))));

    if (cubeHint_ && message_.empty()) {
        PaintCubeHint(p);
    } else if (!message_.empty()) {
        p.setFont(PixelFont(font(), 14, false));
        p.setPen(PanelText);
        p.drawText(QRect(kMargin, kTop, kWidth - 2 * kMargin, kRowsShown * kRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QString::fromStdString(message_));
    } else {
        p.setFont(PixelFont(font(), 13, true));
        p.setPen(PanelHeading);
        const char* headings[] = {"", "Play", "Equity", "Diff.", "Win", "Gammon"};
        for (int col = 0; col < 6; ++col)
            p.drawText(QRect(kColumns[col], kTop - 24, 90, 22), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromLatin1(headings[col]));
        for (int i = 0; i < kRowsShown && first_ + i < PlayCount(); ++i) {
            const int row = first_ + i;
            const THintPlay& h = ranked_[static_cast<size_t>(row)];
            const bool chosen = row == selected_;
            const QRect line = PaintRow(p, i, row, chosen);
            p.setFont(PixelFont(font(), 14, chosen));
            const QColor text = chosen ? QColor(16, 12, 10) : PanelText;
            const QColor value = chosen ? QColor(16, 12, 10) : PanelValue;
            const QString cells[] = {QString::number(row + 1) + ".",
                                     QString::fromStdString(notations_[static_cast<size_t>(row)]),
                                     Fixed(h.Equity, "%+.3f"),
                                     row == 0 ? QString() : Fixed(h.Difference, "%+.3f"),
                                     Fixed(100 * h.Chances.Win, "%.1f %%"),
                                     Fixed(100 * h.Chances.WinGammon, "%.1f %%")};
            // At Master the figures of the plays its search did not weigh again are greyed.
            const bool firstLook = !h.Deep && ranked_.front().Deep && !chosen;
            for (int col = 0; col < 6; ++col) {
                p.setPen(col <= 1 ? text : firstLook ? PanelHeading : value);
                p.drawText(QRect(kColumns[col], line.top(), col == 1 ? 180 : 90, kRowHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, cells[col]);
            }
        }
        if (PlayCount() > kRowsShown) {
            p.setFont(PixelFont(font(), 12, false));
            p.setPen(PanelHeading);
            p.drawText(QRect(kMargin, kTop + kRowsShown * kRowHeight, kWidth - 2 * kMargin, 18),
                       Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("%1-%2 of %3 plays (wheel or arrow keys for more)")
                           .arg(first_ + 1)
                           .arg(std::min(first_ + kRowsShown, PlayCount()))
                           .arg(PlayCount()));
        }
        p.setFont(PixelFont(font(), 13, false));
        p.setPen(PanelText);
        const std::string why = WhyText();
        p.drawText(QRect(kMargin, kTop + kRowsShown * kRowHeight + 18, kWidth - 2 * kMargin, 36),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromStdString(
                       why.empty() && selected_ == 0 && PlayCount() > 0 ? BestPlayNote() : why));
    }
    p.setFont(PixelFont(font(), 12, false));
    p.setPen(PanelHeading);
    p.drawText(QRect(kMargin, kHeight - 40, 260, 28), Qt::AlignLeft | Qt::AlignVCenter,
               cubeHint_ ? QStringLiteral("Esc closes, drag to move")
                         : QStringLiteral("Enter plays, Esc closes, drag to move"));
    for (const auto& [box, label] :
         {std::pair{PlayButton(), cubeHint_ ? QStringLiteral("Double") : QStringLiteral("Play")},
          std::pair{CloseButton(), QStringLiteral("Close")}}) {
        if (box == PlayButton() && !PlayButtonShown()) continue;
        p.setPen(QPen(PanelCopper, 1.5));
        p.setBrush(QColor(48, 36, 30));
        p.drawRoundedRect(QRectF(box), 6, 6);
        p.setFont(PixelFont(font(), 14, true));
        p.setPen(PanelText);
        p.drawText(box, Qt::AlignCenter, label);
    }
}

std::string HintPanel::BestPlayNote() const {
    const auto deep =
        std::count_if(ranked_.begin(), ranked_.end(), [](const THintPlay& h) { return h.Deep; });
    if (deep == 0) return "The best play by the evaluator's equity.";
    return "Master's choice: its search weighed the first " + std::to_string(deep) +
           (deep == 1 ? " play" : " plays") +
           " over every roll and reply of the Computer; the figures in grey are its first look's.";
}

bool HintPanel::PlayButtonShown() const {
    return cubeHint_ ? message_.empty() && cubeNote_.empty() : !ranked_.empty();
}

void HintPanel::PaintCubeHint(QPainter& p) {
    const TCubeVerdict& v = verdict_;
    // The row the right actions of both sides lead to.
    const int right = !v.Double() ? 0 : v.Take() ? 1 : 2;
    p.setFont(PixelFont(font(), 13, true));
    p.setPen(PanelHeading);
    p.drawText(QRect(kColumns[1], kTop - 24, 180, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Cube action"));
    p.drawText(QRect(kColumns[2], kTop - 24, 90, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Equity"));
    const std::pair<const char*, double> rows[] = {
        {"No double", v.NoDouble}, {"Double, take", v.DoubleTake}, {"Double, pass", v.DoublePass}};
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == right;
        const QRect line = PaintRow(p, i, i, chosen);
        p.setFont(PixelFont(font(), 14, chosen));
        p.setPen(chosen ? QColor(16, 12, 10) : PanelText);
        p.drawText(QRect(kColumns[0], line.top(), 40, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(i + 1) + ".");
        p.drawText(QRect(kColumns[1], line.top(), 180, kRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(rows[i].first));
        p.setPen(chosen ? QColor(16, 12, 10) : PanelValue);
        p.drawText(QRect(kColumns[2], line.top(), 90, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   Fixed(rows[i].second, "%+.3f"));
    }
    int y = kTop + 3 * kRowHeight + 6;
    p.setFont(PixelFont(font(), 20, true));
    p.setPen(PanelValue);
    p.drawText(QRect(kMargin, y, kWidth - 2 * kMargin, 28), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(v.Name(c_.State().Match.CubeValue > 1)));
    y += 30;
    p.setFont(PixelFont(font(), 13, false));
    p.setPen(PanelText);
    p.drawText(QRect(kMargin, y, kWidth - 2 * kMargin, 36),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromStdString(CubeReason()));
    y += 37;
    const TGameChances& c = cubeChances_;
    p.drawText(QRect(kMargin, y, kWidth - 2 * kMargin, 36),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Your chances: win %1, gammon %2, backgammon %3; "
                              "lose a gammon %4, a backgammon %5.")
                   .arg(Fixed(100 * c.Win, "%.1f %%"), Fixed(100 * c.WinGammon, "%.1f %%"),
                        Fixed(100 * c.WinBackgammon, "%.1f %%"),
                        Fixed(100 * c.LoseGammon, "%.1f %%"),
                        Fixed(100 * c.LoseBackgammon, "%.1f %%")));
    y += 37;
    p.setFont(PixelFont(font(), 12, false));
    p.setPen(PanelHeading);
    p.drawText(QRect(kMargin, y, kWidth - 2 * kMargin, 18), Qt::AlignLeft | Qt::AlignVCenter,
               inMatch_ ? QStringLiteral("Equities in points at a cube of 1, from the match "
                                         "winning chances.")
                        : QStringLiteral("Equities in points per game at a cube of 1."));
}

void HintPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    if (PlayButton().contains(at) && PlayButtonShown()) {
        PlaySelected();
        return;
    }
    if (CloseButton().contains(at)) {
        c_.ClickSound();
        hide();
        return;
    }
    const int row = RowAt(at);
    if (row >= 0) {
        Select(row);
        return;
    }
    dragFrom_ = at;
}

void HintPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_ || !parentWidget()) return;
    const QPoint to = KeptInside(pos() + event->position().toPoint() - *dragFrom_);
    if (to == pos()) return;
    move(to);
    dragged_ = true;
}

void HintPanel::mouseReleaseEvent(QMouseEvent*) {
    dragFrom_.reset();
}

void HintPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    const int row = RowAt(event->position().toPoint());
    if (row < 0) return;
    Select(row);
    PlaySelected();
}

void HintPanel::wheelEvent(QWheelEvent* event) {
    if (PlayCount() <= kRowsShown) return;
    const int step = event->angleDelta().y() > 0 ? -1 : 1;
    first_ = std::clamp(first_ + step, 0, PlayCount() - kRowsShown);
    update();
}

void HintPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        Select(selected_ - 1);
        return;
    case Qt::Key_Down:
        Select(selected_ + 1);
        return;
    case Qt::Key_PageUp:
        Select(selected_ - kRowsShown);
        return;
    case Qt::Key_PageDown:
        Select(selected_ + kRowsShown);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Before the roll Enter only closes: a double is offered with its button alone.
        if (cubeHint_) {
            c_.ClickSound();
            hide();
        } else {
            PlaySelected();
        }
        return;
    case Qt::Key_Escape:
        c_.ClickSound();
        hide();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace dv
