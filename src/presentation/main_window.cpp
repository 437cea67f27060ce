// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ai/computer_level.h"
#include "engine/side_rules.h"
#include "presentation/area_scale.h"
#include "presentation/board_scene.h"
#include "presentation/board_text.h"
#include "presentation/command_menu.h"
#include "presentation/race_and_score_line.h"
#include "presentation/replay_bar.h"
#include "presentation/round_button.h"
#include "presentation/screen_pictures.h"
#include "presentation/screen_window.h"
#include "presentation/surface_widget.h"
#include "presentation/window_tiles.h"

namespace dv {

namespace {

struct ButtonPlace {
    const char* Name; // glyph name
    int X, Y;         // game screen: from (B, T); start screen: x offset from the picture
    const char* Tip;
};

// The buttons under the board; the six between the clock and the bubble 13 pixels apart.
constexpr ButtonPlace kGameButtons[] = {
    {"menu", 0, 693, "Menu"},           {"music", 53, 693, "Music"},
    {"undo", 272, 693, "Undo"},         {"stop", 335, 693, "Stop"},
    {"start", 398, 688, "Start"},       {"move", 471, 693, "Move"},
    {"hint", 534, 693, "Hint"},         {"end-game", 597, 693, "End game"},
    {"minimize", 817, 693, "Minimize"}, {"exit", 870, 693, "Exit"},
};

// The buttons of the start screen, along the bottom of its picture.
constexpr ButtonPlace kStartButtons[] = {
    {"intro-website", 18, 0, "Website"},
    {"intro-players", 80, 0, "Players"},
    {"intro-top20", 142, 0, "Top 20"},
    {"intro-editor", 266, 0, "Editor"},
    {"intro-play", 348, 0, "Play Backgammon"},
    {"intro-statistics", 480, 0, "Statistics"},
    {"intro-settings", 542, 0, "Settings"},
    {"intro-history", 604, 0, "History"},
    {"intro-help", 666, 0, "Help"},
    {"intro-exit", 728, 0, "Exit"},
};

// The plates in the order 329, 326, 327, 328, 331, 330, 325, with their tops (flat / 3D) and
// their lefts on 3D boards without and with Flip sides (flat boards: A + 967 or A + 1).
struct PlatePlace {
    int TopFlat, Top3D, Left3D, Left3DFlip;
    const char* Tip;
};
constexpr PlatePlace kPlates[] = {
    {48, 98, 916, 50, "Computer"},      {8, 58, 911, 55, "Black pips"},
    {298, 305, 934, 32, "Black score"}, {345, 352, 939, 27, "White score"},
    {513, 513, 956, 12, "Stars"},       {575, 575, 962, 6, "Player"},
    {637, 637, 967, 1, "White pips"},
};

// The level the Computer plays at, as the title bar names it.
QString LevelText(ComputerLevel level) {
    const std::string_view name = ComputerLevelName(level);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// How far above the area the title bar stands over a flat board.
constexpr int TitleAboveFlatBoard = 50;

} // namespace

MainWindow::MainWindow(Game& game, QtBoardView& view, QtSounds& sounds, Waiter& waiter)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), game_(game), view_(view),
      sounds_(sounds), waiter_(waiter) {
    setWindowTitle(QStringLiteral("Dorvanta"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    BuildGameScreen();
    BuildStartScreen();

    idle_.setInterval(0);
    connect(&startScreenTimer_, &QTimer::timeout, this, &MainWindow::StartScreenTick);
    connect(&gameTimer_, &QTimer::timeout, this, &MainWindow::GameTimerTick);
    connect(&endGameTimer_, &QTimer::timeout, this, [this] {
        game_.EndGameTick();
        SyncTimers();
    });
    connect(&replayTimer_, &QTimer::timeout, this, [this] {
        game_.ReplayTick();
        SyncTimers();
    });
    connect(&spokenDiceTimer_, &QTimer::timeout, this, [this] {
        game_.SpokenDiceTick();
        SyncTimers();
    });
    connect(&idle_, &QTimer::timeout, this, &MainWindow::IdleStep);

    view_.OnPanelButtons = [this](PanelButtons buttons, int top) {
        yes_->setVisible(buttons != PanelButtons::None);
        no_->setVisible(buttons == PanelButtons::YesNo);
        yes_->move(ToWindow(QPoint(buttons == PanelButtons::Ok ? 432 : 390, top)));
        no_->move(ToWindow(QPoint(478, top)));
        if (buttons != PanelButtons::None) yes_->raise(), no_->raise();
    };
    view_.CursorOnBoard = [this]() -> std::optional<QPoint> {
        const QPoint at = board_->mapFromGlobal(QCursor::pos());
        if (!board_->rect().contains(at)) return std::nullopt;
        return ToArea(at);
    };
    view_.OnScoreBar = [this] { ScoreBarRedrawn(); };
    game_.OnExit = [this] { ExitProgram(); };
}

MainWindow::~MainWindow() = default;

RoundButton* MainWindow::GameButton(const QString& name) const {
    for (const Named& n : gameButtons_)
        if (n.Name == name) return n.Button;
    return nullptr;
}

RoundButton* MainWindow::StartButton(const QString& name) const {
    for (const Named& n : startButtons_)
        if (n.Name == name) return n.Button;
    return nullptr;
}

void MainWindow::BuildGameScreen() {
    board_ = new SurfaceWidget(view_.Surface(), QSize(926, 680), this);
    connect(board_, &SurfaceWidget::pressed, this, &MainWindow::BoardPressed);
    connect(board_, &SurfaceWidget::moved, this, &MainWindow::BoardMoved);
    connect(board_, &SurfaceWidget::released, this,
            [this](Qt::MouseButton, QPoint at) { BoardReleased(at); });

    SidePlates& pl = view_.Plates();
    LayeredImage* surfaces[] = {&pl.ComputerButton, &pl.ComputerPips, &pl.ComputerScore,
                                &pl.PlayerScore,    &pl.Stars,        &pl.PlayerButton,
                                &pl.PlayerPips};
    for (size_t i = 0; i < std::size(surfaces); ++i) {
        auto* w = new SurfaceWidget(*surfaces[i], surfaces[i]->Size(), this);
        plates_.push_back(w);
        connect(w, &SurfaceWidget::moved, this, [this, i](QPoint) {
            const bool inv = game_.Settings().Values().CheckerInversion != 0;
            static const char* const kStars[] = {"No stars", "Bronze", "Silver", "Gold",
                                                 "Platinum"};
            std::string tip = kPlates[i].Tip;
            if (i == 4)
                tip = game_.Settings().Values().RatedMatches
                          ? kStars[game_.State().Profile.Stars % 5]
                          : "Not rated";
            else if (inv && tip.find("Black") == 0)
                tip.replace(0, 5, "White");
            else if (inv && tip.find("White") == 0)
                tip.replace(0, 5, "Black");
            view_.ShowTip(tip);
        });
        connect(w, &SurfaceWidget::pressed, this, [this, i](Qt::MouseButton, QPoint) {
            if (i == 0 || i == 5) game_.Submit([this, i] { ShowInfoPanel(i == 0 ? 329 : 330); });
        });
    }
    clock_ = new SurfaceWidget(view_.Status().Clock, QSize(142, 42), this);
    bubble_ = new SurfaceWidget(view_.Status().Bubble, QSize(142, 42), this);
    connect(clock_, &SurfaceWidget::moved, this, [this](QPoint) { view_.ShowTip("Time"); });
    connect(bubble_, &SurfaceWidget::moved, this, [this](QPoint) { view_.ShowTip("Info"); });
    connect(clock_, &SurfaceWidget::pressed, this, [this](Qt::MouseButton, QPoint) {
        game_.Submit([this] {
            if (!Idle()) return;
            Click();
            game_.ShowTimePanel();
        });
    });
    connect(bubble_, &SurfaceWidget::pressed, this,
            [this](Qt::MouseButton, QPoint) { game_.Submit([this] { ShowInfoPanel(324); }); });

    for (const ButtonPlace& b : kGameButtons) {
        auto* button = new RoundButton(this);
        const QString name = QString::fromLatin1(b.Name);
        connect(button, &QAbstractButton::clicked, this,
                [this, name] { game_.Submit([this, name] { GameButtonClicked(name); }); });
        const std::string tip = b.Tip;
        connect(button, &RoundButton::hovered, this, [this, tip] { view_.ShowTip(tip); });
        gameButtons_.push_back({name, button});
    }
    yes_ = new RoundButton(board_);
    no_ = new RoundButton(board_);
    yes_->hide();
    no_->hide();
    connect(yes_, &QAbstractButton::clicked, this, [this] {
        game_.PanelYesClick();
        SyncTimers();
    });
    connect(no_, &QAbstractButton::clicked, this, [this] {
        game_.PanelNoClick();
        SyncTimers();
    });

    raceAndScore_ = new RaceAndScoreLine(this, game_.State(), game_.Settings().Values());
    replayBar_ = new ReplayBar(this, game_);
    replayBar_->OnClick = [this](ReplayBar::Control control) {
        for (const Command& command : Commands())
            if (std::string_view(command.Name) == ReplayBar::CommandName(control))
                return RunCommand(command);
    };
    // The tip names the control (its key is in the menu of commands).
    replayBar_->OnHover = [this](const QString& name) { view_.ShowTip(name.toStdString()); };

    title_ = new SurfaceWidget(titleBar_, titleBar_.Size(), this);
    title_->hide();
    commandMenu_ = new CommandMenu(*this);
    connect(title_, &SurfaceWidget::pressed, this, [this](Qt::MouseButton button, QPoint) {
        if (button == Qt::RightButton) commandMenu_->OpenAt(QCursor::pos());
    });
    // A right-click on Undo takes back only the last checker moved.
    RoundButton* undo = GameButton(QStringLiteral("undo"));
    undo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(undo, &QWidget::customContextMenuRequested, this, [this] {
        game_.UndoLastChecker();
        SyncTimers();
    });
    RoundButton* menu = GameButton(QStringLiteral("menu"));
    menu->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(menu, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { commandMenu_->OpenAt(menu->mapToGlobal(at)); });
    ShowGameScreen(false);
}

void MainWindow::BuildStartScreen() {
    startPicture_.AddLayer();
    startPicture_.SetRect(0, QRectF(0, 0, 800, 475));
    startPicture_.SetAlpha(0, 0);
    startPictureWidget_ = new SurfaceWidget(startPicture_, QSize(800, 475), this);
    caption_ = new SurfaceWidget(view_.Status().Caption, QSize(800, 41), this);
    for (const ButtonPlace& b : kStartButtons) {
        auto* button = new RoundButton(this);
        const QString name = QString::fromLatin1(b.Name);
        connect(button, &QAbstractButton::clicked, this,
                [this, name] { game_.Submit([this, name] { StartButtonClicked(name); }); });
        const QString caption = QString::fromLatin1(b.Tip);
        connect(button, &RoundButton::hovered, this,
                [this, caption] { view_.Status().ShowCaption(caption); });
        button->hide();
        startButtons_.push_back({name, button});
    }
    caption_->hide();
}

void MainWindow::FitWindowToScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->geometry() : QRect(QPoint(0, 0), AreaSize);
    // The area and the flat board's title bar above it (full screen only) are centred together.
    const int band = TitleBandAbove();
    if (game_.Settings().Values().Windowed) {
        SetAreaScale(1);
        areaOrigin_ = QPoint(0, 0);
        setGeometry(
            QRect(desk.center() - QPoint(AreaSize.width() / 2, AreaSize.height() / 2), AreaSize));
    } else {
        SetAreaScale(FittingScale(desk.size(), band));
        setGeometry(desk);
        const QSize shown = ToWindow(AreaSize + QSize(0, band));
        // On a screen too small for both the area stays whole and the bar gives way.
        const int top = std::min((desk.height() - shown.height()) / 2 + ToWindow(band),
                                 desk.height() - ToWindow(AreaSize).height());
        areaOrigin_ = QPoint((desk.width() - shown.width()) / 2, std::max(0, top));
    }
    fittedBand_ = band;
    TakeAreaScale();
}

void MainWindow::TakeAreaScale() {
    const double density = AreaDensity();
    gameTiles_.Below = ScreenPicture("tile-below-band", density);
    gameTiles_.Above = ScreenPicture("tile-above-band", density);
    gameTiles_.Band = ScreenPicture("tile-band", density);
    if (!leaving_) startTile_ = ScreenPicture("tile-start-screen", WindowDensity());
    if (!leaving_ && startScreen_) LoadStartPictures();
    for (SurfaceWidget* w : plates_)
        w->Rescale();
    for (SurfaceWidget* w : {board_, clock_, bubble_, caption_, title_, startPictureWidget_})
        w->Rescale();
    for (const auto* list : {&gameButtons_, &startButtons_})
        for (const Named& n : *list)
            n.Button->setGlyphs(ScreenButton(n.Name, density), AreaScale());
    yes_->setGlyphs(ScreenButton("yes", density), AreaScale());
    no_->setGlyphs(ScreenButton("no", density), AreaScale());
}

void MainWindow::LoadStartPictures() {
    startPicture_.SetBackground(view_.Pictures().At(22));
    startPicture_.SetPicture(0, view_.Pictures().At(97));
}

int MainWindow::TitleBandAbove() const {
    const TSettings& s = game_.Settings().Values();
    return !s.Windowed && s.ShowTitleBar && FlatBoard(s) ? TitleAboveFlatBoard : 0;
}

QPoint MainWindow::AtArea(int x, int y) const {
    return areaOrigin_ + ToWindow(QPoint(x, y));
}

std::vector<SightPart> MainWindow::PartsInSight() const {
    std::vector<SightPart> parts;
    if (startScreen_ || !board_->isVisible()) return parts;
    const QRect board = board_->geometry();
    parts.push_back({board, SightCost::EmptyBoard});
    LayeredImage& surface = view_.Surface();
    for (int layer = 0; layer < surface.LayerCount(); ++layer) {
        const bool control = layer <= CubeLayer; // the four dice and the cube
        const bool piece = (layer >= FirstBadgeLayer && layer <= LastCheckerLayer);
        if ((!control && !piece) || surface.Alpha(layer) == 0 || surface.Picture(layer).isNull())
            continue;
        const QRect drawn =
            ToWindow(surface.Rect(layer).toAlignedRect()).translated(board.topLeft()) & board;
        if (!drawn.isEmpty())
            parts.push_back({drawn, control ? SightCost::Control : SightCost::Checker});
    }
    const auto add = [&parts](const QWidget* w, SightCost cost) {
        if (w && w->isVisible()) parts.push_back({w->geometry(), cost});
    };
    for (const SurfaceWidget* w : plates_)
        add(w, SightCost::Control);
    for (const Named& n : gameButtons_)
        add(n.Button, SightCost::Control);
    for (const QWidget* w : std::initializer_list<const QWidget*>{clock_, bubble_, replayBar_,
                                                                  raceAndScore_, yes_, no_})
        add(w, SightCost::Control);
    add(title_, SightCost::TitleBar);
    return parts;
}

void MainWindow::PlaceGameScreenParts() {
    const bool flat = FlatBoard(game_.Settings().Values());
    const bool flip = game_.Settings().Values().FlipSides != 0;
    board_->move(AtArea(BoardLeft, 0));
    clock_->move(AtArea(BoardLeft + 114, 697));
    bubble_->move(AtArea(BoardLeft + 664, 697));
    for (size_t i = 0; i < gameButtons_.size(); ++i)
        gameButtons_[i].Button->move(AtArea(BoardLeft + kGameButtons[i].X, kGameButtons[i].Y));
    for (size_t i = 0; i < plates_.size(); ++i) {
        const PlatePlace& pp = kPlates[i];
        const int left = flat ? (flip ? 1 : 967) : (flip ? pp.Left3DFlip : pp.Left3D);
        plates_[i]->move(AtArea(left, flat ? pp.TopFlat : pp.Top3D));
    }
    // The replay's controls cover the buttons of a game from Undo to End game.
    replayBar_->setGeometry(
        QRect(AtArea(BoardLeft + 260, 685), ToWindow(QSize(ReplayBar::Width, ReplayBar::Height))));
    // The pip lead and the N-away score over the board's frame: the top one of a flat board,
    // the bottom one of a 3D board (its title bar covers the top).
    raceAndScore_->setGeometry(
        QRect(AtArea(BoardLeft + 40, flat ? 5 : 649), ToWindow(QSize(846, 22))));
    startPictureWidget_->move(AtArea(BoardLeft + 63, 84));
    caption_->move(AtArea(BoardLeft + 63, 84 + 584));
    if (game_.Settings().Values().Windowed || !flat)
        title_->move(AtArea(BoardLeft + 63, 0));
    else
        title_->move(AtArea(BoardLeft + 8, -TitleAboveFlatBoard));
}

void MainWindow::PlaceStartButtons() {
    for (size_t i = 0; i < startButtons_.size(); ++i)
        startButtons_[i].Button->move(AtArea(BoardLeft + 63 + kStartButtons[i].X, 84 + 500));
}

QString TitleBarText(const GameState& state, const TSettings& settings) {
    const TMatchState& m = state.Match;
    if (state.Flags.ReplayActive)
        return state.ReplayControl.WholeMatch ? QStringLiteral("Replay of a recorded match")
                                              : QStringLiteral("Replay of a recorded game");
    // A position played outside any match (from the editor or a position file) is not rated.
    const QString level = QStringLiteral(", Computer: ") +
                          LevelText(static_cast<ComputerLevel>(settings.ComputerLevel));
    if (m.GameInProgress && !m.MatchInProgress)
        return QStringLiteral("Outside a match, not rated") + level;
    return QString::number(m.MatchLength) + QStringLiteral("-point match, ") +
           (settings.RatedMatches ? QStringLiteral("rated") : QStringLiteral("not rated")) + level;
}

QString MainWindow::TitleBarShown() const {
    return title_->isVisible() ? titleText_ : QString();
}

void MainWindow::ScoreBarRedrawn() {
    if (title_->isVisible() && TitleBarText(game_.State(), game_.Settings().Values()) != titleText_)
        DrawTitleBar();
}

void MainWindow::DrawTitleBar() {
    const TSettings& s = game_.Settings().Values();
    const bool flat = FlatBoard(s);
    // Over a flat board the bar stands above the area, in full screen only and where it fits.
    const bool roomAbove = !s.Windowed && areaOrigin_.y() >= ToWindow(TitleAboveFlatBoard);
    const bool shown = startScreen_ ? false : s.ShowTitleBar && !(flat && !roomAbove);
    title_->setVisible(shown);
    if (!shown) return;
    QImage bar = view_.Pictures().At(flat ? 155 : 156).copy();
    if (bar.isNull()) bar = QImage(900, 41, QImage::Format_ARGB32_Premultiplied);
    const QFont font = BoardFont(1728);
    // The name keeps a margin from the bar's rounded left end.
    constexpr int NameLeft = 14;
    DrawTextAt(bar, QStringLiteral("Dorvanta"), NameLeft, 10, 0xFF000000, font);
    titleText_ = TitleBarText(game_.State(), game_.Settings().Values());
    DrawTextAt(bar, titleText_, (flat ? 890 : 780) - TextWidth(titleText_, font), 10, 0xFF000000,
               font);
    titleBar_.SetBackground(bar);
    titleBar_.RepaintNow();
}

void MainWindow::ShowGameScreen(bool shown) {
    board_->setVisible(shown);
    const bool bar = shown && game_.Settings().Values().ShowScoreBar;
    for (SurfaceWidget* w : plates_)
        w->setVisible(bar);
    clock_->setVisible(bar);
    bubble_->setVisible(bar);
    for (const Named& n : gameButtons_)
        n.Button->setVisible(bar);
    if (replayBarShown_) ShowButtonsUnderReplayBar(true);
}

void MainWindow::ShowStartButtons(bool shown) {
    for (const Named& n : startButtons_)
        n.Button->setVisible(shown);
    caption_->setVisible(shown);
    if (shown) PlaceStartButtons();
}

void MainWindow::GameTimerTick() {
    game_.GameTimerTick();
    if (!startScreen_ || view_.Status().CaptionTicks() > 0) caption_->update();
    SyncTimers();
}

void MainWindow::SyncTimers() {
    const ControllerFlags& f = game_.State().Flags;
    if (f.EndGameTimerOn != endGameTimer_.isActive())
        f.EndGameTimerOn ? endGameTimer_.start() : endGameTimer_.stop();
    if (f.ReplayTimerOn != replayTimer_.isActive())
        f.ReplayTimerOn ? replayTimer_.start() : replayTimer_.stop();
    const bool speaking = game_.State().Voice.Running;
    if (speaking != spokenDiceTimer_.isActive())
        speaking ? spokenDiceTimer_.start() : spokenDiceTimer_.stop();
    if (game_.IdleWorkPending() && !idle_.isActive()) idle_.start();
    const bool replayBar = replayBar_->Sync(!startScreen_ && board_->isVisible());
    if (replayBar != replayBarShown_) ShowButtonsUnderReplayBar(replayBar);
    raceAndScore_->Sync(!startScreen_ && board_->isVisible());
}

void MainWindow::ShowButtonsUnderReplayBar(bool barShown) {
    replayBarShown_ = barShown;
    const bool bar = board_->isVisible() && game_.Settings().Values().ShowScoreBar;
    for (const char* name : {"undo", "stop", "start", "move", "hint", "end-game"})
        GameButton(QString::fromLatin1(name))->setVisible(bar && !barShown);
}

void MainWindow::IdleStep() {
    if (!game_.IdleWorkPending()) {
        idle_.stop();
        return;
    }
    game_.LandGlideAndCloseQueue();
    SyncTimers();
}

void MainWindow::Pump() {
    for (int guard = 0; guard < 1000 && game_.IdleWorkPending(); ++guard)
        game_.LandGlideAndCloseQueue();
    SyncTimers();
}

// Tells which screen was painted when QT_LOGGING_RULES enables "dorvanta.screens.info".
Q_LOGGING_CATEGORY(ScreensLog, "dorvanta.screens", QtWarningMsg)

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (leaving_) return;
    if (startScreen_) {
        TileRect(p, rect(), startTile_);
        static bool told = false;
        if (!std::exchange(told, true)) qCInfo(ScreensLog, "start screen painted");
        return;
    }
    PaintScaledBand(p, size(), areaOrigin_, AreaScale(), gameTiles_);
}

int MainWindow::CheckerToPickUp(QPoint at) const {
    const GameState& s = game_.State();
    const TMainBoard& b = s.Board;
    const bool diceLeft = b.DiceLeft[1] || b.DiceLeft[2] || b.DiceLeft[3] || b.DiceLeft[4];
    if (!Idle() || !s.Match.GameInProgress || s.Match.PlayerTurn != 1 || !diceLeft ||
        s.Flags.ClickBusy || s.Flags.PlayerMoveCursor != 0 || view_.CubeAt(at.x(), at.y()) ||
        view_.DieAt(at.x(), at.y()) != 0)
        return -1;
    const int slot = view_.PointAt(at.x(), at.y());
    if (slot == 25) return b.PlayerBar > 0 ? DropFromBar : -1;
    if (slot < 1 || slot > 24) return -1;
    const int point = DisplayOrder(slot, game_.Settings().Values().FlipSides);
    return Holds(b, Side::Player, point) ? point : -1;
}

int MainWindow::DropTarget(QPoint at) const {
    const int slot = view_.PointAt(at.x(), at.y());
    if (slot >= 1 && slot <= 24) return DisplayOrder(slot, game_.Settings().Values().FlipSides);
    if (view_.OnBearOffTray(at.x(), at.y())) return DropOff;
    return -1;
}

void MainWindow::BoardPressed(Qt::MouseButton button, QPoint at) {
    if (yes_->isVisible() && yes_->geometry().contains(ToWindow(at))) return;
    // On a checker that could be dragged the click waits for the release: a press and release
    // without movement stays a click, a movement of a few pixels starts a drag.
    if (button == Qt::LeftButton && lifted_ && !CheckerToPickUpAllowed()) PutDownLifted();
    if (button == Qt::LeftButton && lifted_ && CheckerToPickUp(at) < 0) return PlaceLifted(at);
    if (button == Qt::LeftButton) {
        const int from = CheckerToPickUp(at);
        if (from >= 0) {
            press_ = PressOnChecker{at, from, false};
            return;
        }
    }
    ClickBoard(button, at);
}

void MainWindow::ClickBoard(Qt::MouseButton button, QPoint at) {
    // A row of the resignation panel marks the kind it offers.
    const GameState& s = game_.State();
    const int line = s.Flags.MessageOpen && s.Flags.MessageCode == PanelCode::Resign
                         ? view_.PanelLineAt(s.OpenPanel, at.x(), at.y())
                         : 0;
    if (line != 0) {
        game_.ChooseResignationRow(line);
        SyncTimers();
        return;
    }
    BoardHit hit;
    hit.Slot = view_.PointAt(at.x(), at.y());
    hit.OnCube = view_.CubeAt(at.x(), at.y());
    hit.Die = view_.DieAt(at.x(), at.y());
    const int b = button == Qt::LeftButton    ? LeftButton
                  : button == Qt::RightButton ? RightButton
                                              : MiddleButton;
    game_.BoardClicked(b, hit);
    SyncTimers();
}

bool MainWindow::CheckerToPickUpAllowed() const {
    const GameState& s = game_.State();
    return Idle() && s.Match.GameInProgress && s.Match.PlayerTurn == 1 && !s.Flags.ClickBusy &&
           s.Flags.PlayerMoveCursor == 0;
}

void MainWindow::PickOrPlace(int point, QPoint at) {
    if (lifted_) {
        const int from = *lifted_;
        if (point == from) return PutDownLifted();
        // Another own checker: placed on it when the lifted one can go there, else lifted instead.
        if (PlanDrop(game_.State().Board, from, point).Count > 0) return PlaceLifted(at);
        PutDownLifted();
    }
    if (!view_.Drag().Lift(point)) return;
    lifted_ = point;
    const QRectF rest = view_.Drag().Place();
    view_.Drag().Follow((rest.center() - QPointF(0, LiftHeight)).toPoint());
    const int slot =
        point == DropFromBar ? 25 : DisplayOrder(point, game_.Settings().Values().FlipSides);
    game_.MarkReachablePoints(slot);
}

void MainWindow::PutDownLifted() {
    lifted_.reset();
    view_.Drag().PutBack();
}

void MainWindow::PlaceLifted(QPoint at) {
    const int from = *lifted_;
    PutDownLifted();
    const int to = DropTarget(at);
    if (to >= 0 && to != from) game_.PlayerDropped(from, to);
    SyncTimers();
}

void MainWindow::BoardMoved(QPoint at) {
    if (lifted_) return; // the marks stay those of the lifted checker
    if (press_) {
        constexpr int DragStart = 4; // pixels of movement that make a press a drag
        if (!press_->Dragging && (at - press_->At).manhattanLength() >= DragStart)
            press_->Dragging = view_.Drag().Lift(press_->From);
        if (press_->Dragging) view_.Drag().Follow(at);
        return;
    }
    if (view_.CubeAt(at.x(), at.y()) && !game_.State().Flags.MessageOpen) view_.ShowTip("Cube");
    if (Idle() && game_.State().Match.GameInProgress)
        game_.MarkReachablePoints(view_.PointAt(at.x(), at.y()));
}

void MainWindow::BoardReleased(QPoint at) {
    if (press_) {
        const PressOnChecker press = *press_;
        press_.reset();
        if (!press.Dragging) {
            if (game_.Settings().Values().PickAndPlace)
                PickOrPlace(press.From, at);
            else
                ClickBoard(Qt::LeftButton, press.At);
        } else {
            view_.Drag().PutBack();
            const int to = DropTarget(at);
            if (to != press.From) game_.PlayerDropped(press.From, to);
            SyncTimers();
        }
    }
    if (Idle() && game_.State().Match.GameInProgress)
        game_.MarkReachablePoints(view_.PointAt(at.x(), at.y()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // After the farewell the program ends: the application's quit closes this window then.
    if (leaving_) return event->accept();
    event->ignore();
    ExitClick();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && !startScreen_)
        return commandMenu_->OpenAt(event->globalPosition().toPoint());
    if (event->button() != Qt::LeftButton || !Idle()) return;
    dragging_ = true;
    pressPoint_ = event->position().toPoint();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && game_.Settings().Values().Windowed)
        DragWindows(this, nullptr, pressPoint_, event->position().toPoint());
    else if (!dragging_ && view_.Status().TipTicks() == 0)
        view_.Status().ForgetTip();
}

void MainWindow::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

} // namespace dv
