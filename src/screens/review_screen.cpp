// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/review_screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "ai/hint_ranking.h"
#include "control/computer_levels.h"
#include "presentation/panel_colours.h"
#include "presentation/position_picture.h"
#include "presentation/round_button.h"
#include "presentation/screen_parts.h"
#include "presentation/screen_pictures.h"

namespace dv {

namespace {

constexpr QSize kArea(1024, 768);
const QRect kBoard(28, 190, 520, 382); // the board picture keeps the board's 926 x 680 shape
const QRect kStepText(28, 580, 520, 96);
const QRect kList(566, 190, 430, 486);
constexpr int kRowHeight = 21;
constexpr int kListTop = 26; // the headings above the rows
constexpr int kRowsShown = (486 - kListTop) / kRowHeight;
constexpr int kButtonsTop = 694;

const QColor kTitle(214, 118, 80);
const QColor kDim(150, 146, 140);
const QColor kPanel(16, 14, 12, 170);

QColor MarkColour(ErrorSize size) {
    switch (size) {
    case ErrorSize::Doubtful:
        return {226, 190, 96};
    case ErrorSize::Error:
        return {232, 134, 62};
    case ErrorSize::Blunder:
        return {236, 78, 64};
    case ErrorSize::None:
        break;
    }
    return kDim;
}

QString Fixed(double x, const char* format) {
    char text[48];
    std::snprintf(text, sizeof text, format, x);
    return QString::fromLatin1(text);
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString SideName(const TMatchReview& r, bool player) {
    return player ? Q(r.PlayerName) : QStringLiteral("Computer");
}

QString CubeWords(CubeAction a) {
    QString words = QString::fromLatin1(CubeActionName(a));
    words[0] = words[0].toUpper();
    return words;
}

// The size of the step's mark, whichever kind it is.
ErrorSize SizeOf(const TMatchReview& r, const TReviewStep& s) {
    return s.Cube ? r.Cubes[static_cast<size_t>(s.Index)].Size
                  : r.Plays[static_cast<size_t>(s.Index)].Size;
}

} // namespace

// The window's painted part: everything but the buttons, on the 1024 x 768 area.
class ReviewScreen::Page : public QWidget {
  public:
    explicit Page(ReviewScreen* screen) : QWidget(screen), screen_(screen) {
        resize(kArea);
        setObjectName(QStringLiteral("review-page"));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        screen_->Paint(p);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        if (event->button() == Qt::LeftButton && kList.contains(at))
            screen_->Click(at);
        else
            event->ignore(); // the window drags
    }
    void wheelEvent(QWheelEvent* event) override {
        screen_->Wheel(event->angleDelta().y() > 0 ? -3 : 3);
    }

  private:
    ReviewScreen* screen_;
};

ReviewScreen::ReviewScreen(QWidget* mainWindow, const ScreenContext& context,
                           NetworkSource networks)
    : ScreenWindow(mainWindow, QStringLiteral("Review")), c_(context),
      networks_(std::move(networks)) {
    SetBackground([] { return ScreenPicture(QStringLiteral("background-history")); });
    page_ = new Page(this);
    close_ = new RoundButton(this);
    close_->setGlyphs(ScreenButton(QStringLiteral("ok")));
    close_->setObjectName(QStringLiteral("close"));
    connect(close_, &RoundButton::clicked, this, [this] { Close(); });
    connect(this, &ScreenWindow::CloseRequested, this, [this] { Close(); });
    back_ = new LabelledButton(this, QStringLiteral("Back"), QStringLiteral("back"));
    forward_ = new LabelledButton(this, QStringLiteral("Forward"), QStringLiteral("forward"));
    nextError_ =
        new LabelledButton(this, QStringLiteral("Next error"), QStringLiteral("nexterror"));
    best_ = new LabelledButton(this, QStringLiteral("Best or made"), QStringLiteral("best"));
    const auto clicked = [this](LabelledButton* b, auto action) {
        connect(b, &LabelledButton::clicked, this, [this, action] {
            c_.ClickSound();
            action();
        });
    };
    clicked(back_, [this] { StepTo(step_ - 1); });
    clicked(forward_, [this] { StepTo(step_ + 1); });
    clicked(nextError_, [this] { NextError(); });
    clicked(best_, [this] { ShowBest(!showBest_); });
    poll_ = new QTimer(this);
    poll_->setInterval(40);
    connect(poll_, &QTimer::timeout, this, [this] {
        if (ready_) Finished();
        page_->update();
    });
    setFocusPolicy(Qt::StrongFocus);
}

ReviewScreen::~ReviewScreen() {
    if (worker_.joinable()) worker_.join();
}

void ReviewScreen::LayOut() {
    const QPoint o = Origin();
    page_->move(o);
    close_->move(o + QPoint((kArea.width() - close_->width()) / 2, kButtonsTop));
    const int y = kButtonsTop + (close_->height() - back_->height()) / 2;
    back_->move(o + QPoint(kBoard.left(), y));
    forward_->move(o + QPoint(kBoard.left() + 130, y));
    nextError_->move(o + QPoint(kList.left() + 40, y));
    best_->move(o + QPoint(kList.left() + 230, y));
}

void ReviewScreen::Open(const std::string& recordText, const std::string& title,
                        const std::string& missing) {
    if (worker_.joinable()) worker_.join();
    ready_ = false;
    review_ = TMatchReview{};
    steps_.clear();
    step_ = first_ = 0;
    showBest_ = false;
    boardFor_ = -1;
    title_ = title;
    message_.clear();
    std::string error;
    const TNeuralWeights* weights = networks_ ? networks_(error) : nullptr;
    if (recordText.empty())
        message_ = missing;
    else if (!ReadRecordedMatch(recordText, match_, error))
        message_ = "This record cannot be reviewed: " + error + ".";
    else if (!weights)
        message_ = "The review needs the Strong level's network: " + error + ".";
    if (message_.empty()) {
        // The game's own records were played under its rules.
        const TSettings& rules = c_.Settings();
        match_.CubeInUse = rules.DoublingCube != 0;
        match_.CrawfordRule = rules.CrawfordRule != 0;
        match_.JacobyRule = rules.JacobyRule != 0;
        done_ = 0;
        total_ = 1;
        level_ = RankingLevel(LevelOf(rules));
        result_ = std::make_unique<TMatchReview>();
        worker_ = std::thread([this, weights, level = level_] {
            NeuralComputer judge(*weights, 0);
            *result_ = ReviewMatch(judge, level, match_, [this](int done, int total) {
                total_ = total;
                done_ = done;
            });
            ready_ = true;
        });
        poll_->start();
    }
    ShowStepButtons();
    SetFullScreen(!c_.Settings().Windowed);
    ShowOverMain();
    setFocus();
    page_->update();
}

void ReviewScreen::Finished() {
    worker_.join();
    ready_ = false;
    poll_->stop();
    review_ = std::move(*result_);
    result_.reset();
    steps_ = ReviewSteps(review_);
    StepTo(0);
}

void ReviewScreen::Close() {
    if (!isVisible()) return;
    c_.ClickSound();
    hide();
}

void ReviewScreen::ShowStepButtons() {
    for (LabelledButton* b : {back_, forward_, nextError_, best_})
        b->setVisible(!steps_.empty());
}

void ReviewScreen::StepTo(int step) {
    ShowStepButtons();
    if (steps_.empty()) return;
    step_ = std::clamp(step, 0, static_cast<int>(steps_.size()) - 1);
    if (step_ < first_) first_ = step_;
    if (step_ >= first_ + kRowsShown) first_ = step_ - kRowsShown + 1;
    page_->update();
}

void ReviewScreen::NextError() {
    for (std::size_t i = static_cast<size_t>(step_) + 1; i < steps_.size(); ++i)
        if (SizeOf(review_, steps_[i]) != ErrorSize::None) return StepTo(static_cast<int>(i));
}

void ReviewScreen::ShowBest(bool best) {
    showBest_ = best;
    page_->update();
}

void ReviewScreen::Wheel(int rows) {
    const int most = std::max(0, static_cast<int>(steps_.size()) - kRowsShown);
    first_ = std::clamp(first_ + rows, 0, most);
    page_->update();
}

void ReviewScreen::Click(QPoint at) {
    const int row = (at.y() - kList.top() - kListTop) / kRowHeight;
    if (at.y() < kList.top() + kListTop || first_ + row >= static_cast<int>(steps_.size())) return;
    c_.ClickSound();
    StepTo(first_ + row);
}

void ReviewScreen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return StepTo(step_ - 1);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return StepTo(step_ + 1);
    case Qt::Key_PageUp:
        return StepTo(step_ - kRowsShown);
    case Qt::Key_PageDown:
        return StepTo(step_ + kRowsShown);
    case Qt::Key_Home:
        return StepTo(0);
    case Qt::Key_End:
        return StepTo(static_cast<int>(steps_.size()) - 1);
    case Qt::Key_N:
        return NextError();
    case Qt::Key_B:
        return ShowBest(!showBest_);
    default:
        ScreenWindow::keyPressEvent(event);
    }
}

const QImage& ReviewScreen::BoardImage() {
    const int wanted = step_ * 2 + (showBest_ ? 1 : 0);
    if (boardFor_ == wanted && !board_.isNull()) return board_;
    const TReviewStep& s = steps_[static_cast<size_t>(step_)];
    TMainBoard main;
    uint8_t side = 0, cube = 1, owner = 0;
    if (s.Cube) {
        const TReviewedCube& c = review_.Cubes[static_cast<size_t>(s.Index)];
        static_cast<TBoardState&>(main) = c.Position;
        side = c.Roller ? PlayerSide : ComputerSide;
        cube = static_cast<uint8_t>(c.Cube.Value);
        owner = c.Cube.PlayerOwns ? PlayerSide : ComputerSide;
    } else {
        const TReviewedPlay& p = review_.Plays[static_cast<size_t>(s.Index)];
        static_cast<TBoardState&>(main) = showBest_ ? p.BestAfter : p.PlayedAfter;
        main.Dice1 = p.Dice1;
        main.Dice2 = p.Dice2;
        side = p.Player ? PlayerSide : ComputerSide;
    }
    TTurnSnapshot snap;
    TakeSnapshot(snap, main, cube, side, owner, 1);
    if (!picture_) picture_ = std::make_unique<PositionPicture>();
    picture_->Draw(snap, c_.Settings());
    board_ =
        picture_->Image().scaled(kBoard.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    boardFor_ = wanted;
    return board_;
}

void ReviewScreen::Paint(QPainter& p) {
    p.setFont(ScreenFont(30, true));
    p.setPen(kTitle);
    p.drawText(QRect(36, 14, 400, 46), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Review"));
    p.setFont(ScreenFont(13));
    p.setPen(PanelHeading);
    p.drawText(QRect(300, 14, 600, 46), Qt::AlignRight | Qt::AlignVCenter, Q(title_));

    if (!message_.empty()) {
        p.setFont(ScreenFont(16));
        p.setPen(PanelText);
        p.drawText(QRect(120, 240, 784, 200), Qt::AlignCenter | Qt::TextWordWrap, Q(message_));
        return;
    }
    if (Analysing()) {
        const double share =
            std::clamp(static_cast<double>(done_) / std::max(1, total_.load()), 0.0, 1.0);
        const QRect bar(262, 360, 500, 18);
        p.setFont(ScreenFont(16, true));
        p.setPen(PanelText);
        p.drawText(QRect(262, 318, 500, 30), Qt::AlignCenter,
                   QStringLiteral("Analysing every decision of the match… %1 %")
                       .arg(static_cast<int>(100 * share)));
        p.setPen(QPen(PanelCopper, 1.5));
        p.setBrush(QColor(40, 32, 28));
        p.drawRoundedRect(QRectF(bar), 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(PanelCopper);
        p.drawRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()), 9, 9);
        return;
    }
    PaintSummary(p);
    if (steps_.empty()) return;
    p.drawImage(kBoard, BoardImage());
    PaintStep(p);
    PaintList(p);
}

void ReviewScreen::PaintSummary(QPainter& p) {
    const TMatchReview& r = review_;
    const int top = 86;
    const int columns[] = {36, 300, 420};
    p.setFont(ScreenFont(13, true));
    p.setPen(PanelHeading);
    p.drawText(QRect(columns[1], top, 116, 20), Qt::AlignRight, SideName(r, true));
    p.drawText(QRect(columns[2], top, 116, 20), Qt::AlignRight, SideName(r, false));
    const auto rates = [](const TSideReview& s) {
        return std::array<QString, 4>{Fixed(s.ErrorRate(), "%.1f"),
                                      Fixed(s.CubeErrorRate(), "%.1f"),
                                      Fixed(s.OverallErrorRate(), "%.1f"),
                                      QStringLiteral("%1 / %2 / %3")
                                          .arg(s.Doubtful + s.CubeDoubtful)
                                          .arg(s.Errors + s.CubeErrors)
                                          .arg(s.Blunders + s.CubeBlunders)};
    };
    const auto player = rates(r.Player), computer = rates(r.Computer);
    const QString labels[] = {QStringLiteral("Checker play, mEMG per move (%1 / %2)")
                                  .arg(r.Player.Unforced)
                                  .arg(r.Computer.Unforced),
                              QStringLiteral("Cube, mEMG per decision (%1 / %2)")
                                  .arg(r.Player.CubeDecisions)
                                  .arg(r.Computer.CubeDecisions),
                              QStringLiteral("Overall, mEMG per decision"),
                              QStringLiteral("Doubtful / errors / blunders")};
    for (int i = 0; i < 4; ++i) {
        const int y = top + 20 + 19 * i;
        p.setFont(ScreenFont(13));
        p.setPen(PanelText);
        p.drawText(QRect(columns[0], y, 260, 19), Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
        p.setPen(PanelValue);
        p.drawText(QRect(columns[1], y, 116, 19), Qt::AlignRight | Qt::AlignVCenter, player[i]);
        p.drawText(QRect(columns[2], y, 116, 19), Qt::AlignRight | Qt::AlignVCenter, computer[i]);
    }
    const double edge = r.PlayerEdgePerGame();
    p.setFont(ScreenFont(15, true));
    p.setPen(PanelValue);
    p.drawText(QRect(580, top, 410, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Performance: %1%2 points per game")
                   .arg(edge >= 0 ? QStringLiteral("+") : QStringLiteral("−"))
                   .arg(Fixed(std::abs(edge), "%.3f")));
    p.setFont(ScreenFont(13));
    p.setPen(PanelText);
    p.drawText(QRect(580, top + 26, 410, 58), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("%1's checker play and cube handling gave away %2 points per game "
                              "%3 than the Computer's, over %4 %5.")
                   .arg(SideName(r, true), Fixed(std::abs(edge), "%.3f"),
                        edge >= 0 ? QStringLiteral("less") : QStringLiteral("more"))
                   .arg(r.Games)
                   .arg(r.Games == 1 ? QStringLiteral("game") : QStringLiteral("games")));
    p.setPen(kDim);
    p.setFont(ScreenFont(12));
    p.drawText(QRect(580, top + 66, 410, 34), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Judged by the %1 evaluator; marks from 40 (doubtful), "
                              "80 (error) and 160 (blunder) mEMG lost.")
                   .arg(QString::fromUtf8(ComputerLevelName(level_).data(),
                                          static_cast<int>(ComputerLevelName(level_).size()))));
}

void ReviewScreen::PaintStep(QPainter& p) {
    const TMatchReview& r = review_;
    const TReviewStep& s = steps_[static_cast<size_t>(step_)];
    p.setPen(Qt::NoPen);
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(kStepText).adjusted(-6, -4, 6, 4), 8, 8);
    QStringList lines;
    ErrorSize size = ErrorSize::None;
    float loss = 0;
    QString head;
    if (s.Cube) {
        const TReviewedCube& c = r.Cubes[static_cast<size_t>(s.Index)];
        size = c.Size;
        loss = c.Loss;
        const QString cube = c.Cube.Value == 1 ? QStringLiteral("cube centred")
                                               : QStringLiteral("cube %1 with %2")
                                                     .arg(c.Cube.Value)
                                                     .arg(SideName(r, c.Cube.PlayerOwns));
        head = QStringLiteral("Game %1 · %2, %3: %4")
                   .arg(c.Game)
                   .arg(SideName(r, c.Player), cube, CubeWords(c.Action).toLower());
        lines << QStringLiteral("Best: %1; the equities of %2, on roll:")
                     .arg(CubeWords(c.Best).toLower(), SideName(r, c.Roller))
              << QStringLiteral("No double %1 · Double, take %2 · Double, pass %3")
                     .arg(Fixed(c.NoDouble, "%+.3f"), Fixed(c.DoubleTake, "%+.3f"),
                          Fixed(c.DoublePass, "%+.3f"));
    } else {
        const TReviewedPlay& m = r.Plays[static_cast<size_t>(s.Index)];
        size = m.Size;
        loss = m.Loss;
        const auto play = [](const std::string& n) {
            return n.empty() ? QStringLiteral("no move") : Q(n);
        };
        head = QStringLiteral("Game %1, move %2 · %3 %4-%5")
                   .arg(m.Game)
                   .arg(m.Turn)
                   .arg(SideName(r, m.Player))
                   .arg(m.Dice1)
                   .arg(m.Dice2);
        lines << QStringLiteral("Played: %1  (%2, %3 of %4)")
                     .arg(play(m.Played), Fixed(m.PlayedEquity, "%+.3f"))
                     .arg(m.Rank)
                     .arg(m.Choices)
              << QStringLiteral("Best:   %1  (%2)").arg(play(m.Best), Fixed(m.BestEquity, "%+.3f"))
              << (showBest_ ? QStringLiteral("The board shows the best play (B: the one made)")
                            : QStringLiteral("The board shows the play made (B: the best one)"));
    }
    p.setFont(ScreenFont(14, true));
    p.setPen(PanelText);
    p.drawText(QRect(kStepText.left(), kStepText.top(), 360, 22), Qt::AlignLeft | Qt::AlignVCenter,
               head);
    p.setPen(MarkColour(size));
    p.drawText(QRect(kStepText.left(), kStepText.top(), kStepText.width(), 22),
               Qt::AlignRight | Qt::AlignVCenter,
               size == ErrorSize::None ? QStringLiteral("no mark")
                                       : QStringLiteral("%1, %2 mEMG")
                                             .arg(QString::fromLatin1(ErrorSizeName(size)))
                                             .arg(Fixed(1000.0 * loss, "%.0f")));
    p.setFont(ScreenFont(13));
    for (int i = 0; i < lines.size(); ++i) {
        p.setPen(i == lines.size() - 1 && !s.Cube ? kDim : PanelText);
        p.drawText(QRect(kStepText.left(), kStepText.top() + 24 + 22 * i, kStepText.width(), 22),
                   Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}

void ReviewScreen::PaintList(QPainter& p) {
    const TMatchReview& r = review_;
    p.setPen(Qt::NoPen);
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(kList).adjusted(-4, -4, 4, 4), 8, 8);
    const int cols[] = {kList.left() + 6, kList.left() + 56, kList.left() + 140, kList.left() + 186,
                        kList.left() + 338};
    p.setFont(ScreenFont(12, true));
    p.setPen(PanelHeading);
    const char* headings[] = {"Game", "Side", "Roll", "Decision", "Mark"};
    for (int i = 0; i < 5; ++i)
        p.drawText(QRect(cols[i], kList.top(), 120, kListTop - 4), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(headings[i]));
    for (int i = 0; i < kRowsShown && first_ + i < static_cast<int>(steps_.size()); ++i) {
        const int row = first_ + i;
        const TReviewStep& s = steps_[static_cast<size_t>(row)];
        const QRect line(kList.left(), kList.top() + kListTop + i * kRowHeight, kList.width(),
                         kRowHeight);
        const bool chosen = row == step_;
        if (chosen)
            p.fillRect(line, PanelCopper);
        else if (row % 2)
            p.fillRect(line, PanelRowShade);
        QString game, side, roll, decision;
        ErrorSize size = ErrorSize::None;
        float loss = 0;
        if (s.Cube) {
            const TReviewedCube& c = r.Cubes[static_cast<size_t>(s.Index)];
            game = QString::number(c.Game);
            side = SideName(r, c.Player);
            roll = QStringLiteral("cube");
            decision = CubeWords(c.Action);
            size = c.Size;
            loss = c.Loss;
        } else {
            const TReviewedPlay& m = r.Plays[static_cast<size_t>(s.Index)];
            game = QStringLiteral("%1.%2").arg(m.Game).arg(m.Turn);
            side = SideName(r, m.Player);
            roll = QStringLiteral("%1-%2").arg(m.Dice1).arg(m.Dice2);
            decision = m.Played.empty() ? QStringLiteral("no move") : Q(m.Played);
            size = m.Size;
            loss = m.Loss;
        }
        const QColor text = chosen ? QColor(16, 12, 10) : PanelText;
        p.setFont(ScreenFont(12, chosen));
        p.setPen(text);
        const QString cells[] = {game, side, roll, decision};
        const int widths[] = {48, 82, 44, 148};
        for (int k = 0; k < 4; ++k) {
            const FittedText fitted = FitText(cells[k], 12, chosen, widths[k], 10);
            p.setFont(fitted.Font);
            p.drawText(QRect(cols[k], line.top(), widths[k], kRowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, fitted.Text);
        }
        if (size != ErrorSize::None) {
            p.setFont(ScreenFont(12, true));
            p.setPen(chosen ? QColor(16, 12, 10) : MarkColour(size));
            p.drawText(QRect(cols[4], line.top(), 86, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1 %2")
                           .arg(QString::fromLatin1(ErrorSizeName(size)))
                           .arg(Fixed(1000.0 * loss, "%.0f")));
        }
    }
    p.setFont(ScreenFont(11));
    p.setPen(kDim);
    p.drawText(QRect(kList.left(), kList.bottom() - 2, kList.width(), 18),
               Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1 of %2 · ←/→ step, N next error, B best or made, wheel scrolls")
                   .arg(step_ + 1)
                   .arg(steps_.size()));
}

} // namespace dv
