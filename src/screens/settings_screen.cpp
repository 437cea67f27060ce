#include "screens/settings_screen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "control/addresses.h"
#include "control/match_rules.h"
#include "presentation/board_skins.h"
#include "presentation/round_button.h"
#include "presentation/screen_parts.h"
#include "presentation/screen_pictures.h"

namespace dv {

namespace {

// Layout of the 1024 x 768 area.
constexpr int FirstRowTop = 104;
constexpr int RowStep = 43;
constexpr int ColumnLeft[2] = {104, 560};
constexpr int NameOffset = 34; // from the option's button
constexpr int ValueOffset = 232;
constexpr int OptionButtonSize = 22;
constexpr int LabelHeight = 22;
constexpr int NoticeMs = 2000;

const QColor NameColour(173, 173, 173);
const QColor ValueColour(194, 92, 58);
const QColor GreyedNameColour(77, 77, 77);
const QColor GreyedValueColour(98, 64, 32);

const char* const Enabled[2] = {"disabled", "enabled"};

} // namespace

std::string OptionValueText(SettingsOption option, const TSettings& s, const TMatchState& m) {
    using O = SettingsOption;
    switch (option) {
    case O::CheckerSpeed: {
        const char* speeds[] = {"instant", "fast", "medium", "slow"};
        return speeds[s.CheckerSpeed & 3];
    }
    case O::LinearMovement:
        return s.LinearMovement ? "linear" : "curved";
    case O::CheckerType: {
        const char* types[] = {"new", "classic", "simple", "modern"};
        return types[s.CheckerType & 3];
    }
    case O::DiceGenerator:
        if (s.DiceGenerator == 1) return std::string(DiceServiceLabel);
        return s.DiceGenerator == 2 ? "external" : "internal";
    case O::BarDisplay: {
        const char* bars[] = {"nothing", "dots", "numbers"};
        return bars[s.BarDisplay % 3];
    }
    case O::AlternateFirstMove:
        return s.AlternateFirstMove ? "alternate" : "roll dice";
    case O::LeftButtonBiggestDie:
        return s.LeftButtonBiggestDie ? "biggest die" : "left die";
    case O::Board:
        return BoardName(s.Board);
    case O::MatchLength:
        return MatchLengthLabel(m.MatchLength);
    case O::AutomaticPlayerDice:
        return s.AutomaticPlayerDice ? "automatic" : "mouse click";
    case O::Windowed:
        return Enabled[s.Windowed ? 0 : 1]; // stored inverted
    case O::CheckerInversion:
        return Enabled[s.CheckerInversion ? 1 : 0];
    case O::DiceAnimation:
        return Enabled[s.DiceAnimation ? 1 : 0];
    case O::RatedMatches:
        return Enabled[s.RatedMatches ? 1 : 0];
    case O::AutoPassTurn:
        return Enabled[s.AutoPassTurn ? 1 : 0];
    case O::ForcedMoves:
        return Enabled[s.ForcedMoves ? 1 : 0];
    case O::DoublingCube:
        return Enabled[s.DoublingCube ? 1 : 0];
    case O::CrawfordRule:
        return Enabled[s.CrawfordRule ? 1 : 0];
    case O::JacobyRule:
        return Enabled[s.JacobyRule ? 1 : 0];
    case O::ShowScoreBar:
        return Enabled[s.ShowScoreBar ? 1 : 0];
    case O::SoundFx:
        return Enabled[s.SoundFx ? 1 : 0];
    case O::VoiceAlerts:
        return Enabled[s.VoiceAlerts ? 1 : 0];
    case O::SayPlayerDice:
        return Enabled[s.SayPlayerDice ? 1 : 0];
    case O::GameAutostart:
        return Enabled[s.GameAutostart ? 1 : 0];
    case O::LogFile:
        return Enabled[s.LogFile ? 1 : 0];
    case O::FlipSides:
        return Enabled[s.FlipSides ? 1 : 0];
    }
    return {};
}

SettingsScreen::SettingsScreen(QWidget* mainWindow, const ScreenContext& context)
    : ScreenWindow(mainWindow, QStringLiteral("Settings")), c_(context) {
    SetBackground([] { return ScreenPicture("background-settings"); });
    title_ = TitlePicture(this, "title-settings");

    const RoundButton::Glyphs option = ScreenButton("option");
    for (SettingsOption o : AllSettingsOptions()) {
        const int i = static_cast<int>(o);
        auto* button = new RoundButton(this);
        button->setGlyphs(option);
        button->setObjectName(QStringLiteral("option-%1").arg(i));
        button->installEventFilter(this);
        buttons_[i] = button;
        names_[i] = ScreenLabel(this, NameColour);
        names_[i]->setText(QString::fromUtf8(OptionName(o).data(), OptionName(o).size()));
        names_[i]->setObjectName(QStringLiteral("name-%1").arg(i));
        values_[i] = ScreenLabel(this, ValueColour);
        values_[i]->setObjectName(QStringLiteral("value-%1").arg(i));
    }

    ok_ = new RoundButton(this);
    ok_->setGlyphs(ScreenButton("ok"));
    ok_->setObjectName(QStringLiteral("ok"));
    connect(ok_, &RoundButton::clicked, this, [this] { SpeedButtonRound11Click(); });
    connect(this, &ScreenWindow::CloseRequested, this, [this] { SpeedButtonRound11Click(); });

    defaults_ =
        new LabelledButton(this, QStringLiteral("Load default values"), QStringLiteral("defaults"));
    connect(defaults_, &LabelledButton::clicked, this, [this] { SpeedButtonRound27Click(); });

    notice_ = new QLabel(QStringLiteral("It cannot be changed during\na game or a match!"), this);
    notice_->setObjectName(QStringLiteral("lock-notice"));
    notice_->setFont(ScreenFont(13));
    notice_->setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(214, 214, 214); background: rgb(30, 27, 25);"
        " border: 1px solid rgb(194, 92, 58); border-radius: 6px; padding: 7px 12px; }"));
    notice_->adjustSize();
    notice_->hide();
    noticeTimer_ = new QTimer(this);
    noticeTimer_->setObjectName(QStringLiteral("notice-timer"));
    noticeTimer_->setSingleShot(true);
    noticeTimer_->setInterval(NoticeMs);
    connect(noticeTimer_, &QTimer::timeout, notice_, &QWidget::hide);
}

void SettingsScreen::LayOut() {
    const QPoint o = Origin();
    title_->move(o + QPoint((1024 - title_->width()) / 2, 12));
    for (int i = 0; i < SettingsOptionCount; ++i) {
        const int column = i / SettingsRowsPerColumn;
        const int top = FirstRowTop + (i % SettingsRowsPerColumn) * RowStep;
        const int left = ColumnLeft[column];
        buttons_[i]->move(o + QPoint(left, top));
        names_[i]->setGeometry(QRect(o + QPoint(left + NameOffset, top), QSize(190, LabelHeight)));
        values_[i]->setGeometry(
            QRect(o + QPoint(left + ValueOffset, top), QSize(200, LabelHeight)));
    }
    ok_->move(o + QPoint((1024 - ok_->width()) / 2, 676));
    defaults_->move(o + QPoint(ColumnLeft[0] - 4, 691));
}

bool SettingsScreen::Open() {
    const TSettings& s = c_.State().Settings;
    if (s.SoundFx || s.VoiceAlerts) c_.Sound.Start(SoundClip::Click); // with either switch
    if (!c_.G.IsIdle()) return false;
    c_.Sound.Play(SoundClip::VoiceSettings, s);
    windowedWhenShown_ = s.Windowed;
    notice_->hide();
    ShowSettingsLabels();
    SetFullScreen(!s.Windowed);
    ShowOverMain();
    return true;
}

void SettingsScreen::ShowSettingsLabels() {
    const GameState& st = c_.State();
    for (SettingsOption o : AllSettingsOptions()) {
        const int i = static_cast<int>(o);
        values_[i]->setText(QString::fromStdString(OptionValueText(o, st.Settings, st.Match)));
        const bool greyed = OptionGreyed(o, st.Settings);
        SetLabelColour(names_[i], greyed ? GreyedNameColour : NameColour);
        SetLabelColour(values_[i], greyed ? GreyedValueColour : ValueColour);
    }
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < SettingsOptionCount; ++i) {
            if (watched != buttons_[i]) continue;
            const bool backwards =
                press->button() == Qt::RightButton || (press->modifiers() & Qt::ShiftModifier);
            if (press->button() == Qt::LeftButton || press->button() == Qt::RightButton)
                OptionPressed(static_cast<SettingsOption>(i), backwards,
                              press->globalPosition().toPoint());
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}

void SettingsScreen::OptionPressed(SettingsOption option, bool backwards, const QPoint& globalPos) {
    c_.ClickSound();
    if (c_.G.PressOption(option, backwards) == OptionClick::Locked) ShowLockNotice(globalPos);
    ShowSettingsLabels();
}

void SettingsScreen::ShowLockNotice(const QPoint& globalPos) {
    // 20 pixels right of the pointer, kept inside the window.
    QPoint at = mapFromGlobal(globalPos) + QPoint(20, -notice_->height() / 2);
    at.setX(qMin(at.x(), width() - notice_->width()));
    at.setY(qBound(0, at.y(), height() - notice_->height()));
    notice_->move(at);
    notice_->show();
    notice_->raise();
    noticeTimer_->start();
}

void SettingsScreen::SpeedButtonRound27Click() {
    c_.ClickSound();
    c_.G.RestoreDefaultSettings();
    ShowSettingsLabels();
}

void SettingsScreen::ApplySettings(bool windowModeChanged) {
    const auto busy = c_.G.BusyWhile();
    if (OnApply) OnApply(windowModeChanged);
    c_.G.SaveSettings();
}

void SettingsScreen::SpeedButtonRound11Click() {
    if (!isVisible()) return;
    c_.ClickSound();
    notice_->hide();
    noticeTimer_->stop();
    hide();
    ApplySettings(c_.State().Settings.Windowed != windowedWhenShown_);
    emit Closed();
}

} // namespace dv
