// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings_screen.h"

#include <algorithm>

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "presentation/round_button.h"
#include "presentation/screen_parts.h"
#include "presentation/screen_pictures.h"

namespace dv {

namespace {

// Layout of the 1024 x 768 area.
constexpr int FirstRowTop = 104;
constexpr int RowStep = 43;
constexpr int ColumnLeft[SettingsColumns] = {104, 560};
constexpr int NameOffset = 34; // from the option's button
constexpr int ValueOffset = 232;
constexpr int OptionButtonSize = 22;
constexpr int LabelHeight = 22;
constexpr int NoticeMs = 2000;

const QColor NameColour(173, 173, 173);
const QColor ValueColour(194, 92, 58);
const QColor GreyedNameColour(77, 77, 77);
const QColor GreyedValueColour(98, 64, 32);

} // namespace

SettingsScreen::SettingsScreen(QWidget* mainWindow, const ScreenContext& context)
    : ScreenWindow(mainWindow, QStringLiteral("Settings")), c_(context) {
    SetBackground([] { return ScreenPicture("background-settings"); });
    title_ = TitlePicture(this, "title-settings");

    const RoundButton::Glyphs option = ScreenButton("option");
    for (const OptionEntry& entry : SettingsOptionTable()) {
        if (!entry.Place.Shown()) continue;
        const int i = static_cast<int>(entry.Option);
        auto* button = new RoundButton(this);
        button->setGlyphs(option);
        button->setObjectName(QStringLiteral("option-%1").arg(i));
        button->installEventFilter(this);
        QLabel* name = ScreenLabel(this, NameColour);
        name->setText(QString::fromUtf8(entry.Name.data(), entry.Name.size()));
        name->setObjectName(QStringLiteral("name-%1").arg(i));
        QLabel* value = ScreenLabel(this, ValueColour);
        value->setObjectName(QStringLiteral("value-%1").arg(i));
        rows_.push_back({&entry, button, name, value});
        lastPage_ = std::max(lastPage_, entry.Place.Page);
    }

    ok_ = new RoundButton(this);
    ok_->setGlyphs(ScreenButton("ok"));
    ok_->setObjectName(QStringLiteral("ok"));
    connect(ok_, &RoundButton::clicked, this, [this] { SpeedButtonRound11Click(); });
    connect(this, &ScreenWindow::CloseRequested, this, [this] { SpeedButtonRound11Click(); });

    defaults_ =
        new LabelledButton(this, QStringLiteral("Load default values"), QStringLiteral("defaults"));
    connect(defaults_, &LabelledButton::clicked, this, [this] { SpeedButtonRound27Click(); });
    more_ = new LabelledButton(this, QStringLiteral("More options"), QStringLiteral("more"));
    back_ = new LabelledButton(this, QStringLiteral("Back"), QStringLiteral("back"));
    connect(more_, &LabelledButton::clicked, this, [this] {
        c_.ClickSound();
        ShowPage(page_ + 1);
    });
    connect(back_, &LabelledButton::clicked, this, [this] {
        c_.ClickSound();
        ShowPage(page_ - 1);
    });
    ShowPage(0);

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
    title_->move(o + QPoint(CentredTitleLeft(title_, 1024), 12));
    for (const OptionRow& row : rows_) {
        const int top = FirstRowTop + row.Entry->Place.Row * RowStep;
        const int left = ColumnLeft[row.Entry->Place.Column];
        row.Button->move(o + QPoint(left, top));
        row.Name->setGeometry(QRect(o + QPoint(left + NameOffset, top), QSize(190, LabelHeight)));
        row.Value->setGeometry(QRect(o + QPoint(left + ValueOffset, top), QSize(200, LabelHeight)));
    }
    ok_->move(o + QPoint((1024 - ok_->width()) / 2, 676));
    defaults_->move(o + QPoint(ColumnLeft[0] - 4, 691));
    // At the right edge; with more than two pages Back moves left of "More options".
    const int pageButtonLeft = ColumnLeft[1] + ValueOffset - 4;
    more_->move(o + QPoint(pageButtonLeft, 691));
    back_->move(o + QPoint(lastPage_ > 1 ? ColumnLeft[1] - 4 : pageButtonLeft, 691));
}

bool SettingsScreen::Open() {
    const TSettings& s = c_.Settings();
    if (s.SoundFx || s.VoiceAlerts) c_.Sound.Start(SoundClip::Click); // with either switch
    if (!c_.G.IsIdle()) return false;
    c_.Sound.Play(SoundClip::VoiceSettings, s);
    windowedWhenShown_ = s.Windowed;
    notice_->hide();
    ShowPage(0);
    ShowSettingsLabels();
    SetFullScreen(!s.Windowed);
    ShowOverMain();
    return true;
}

void SettingsScreen::ShowSettingsLabels() {
    const GameState& st = c_.State();
    for (const OptionRow& row : rows_) {
        const SettingsOption o = row.Entry->Option;
        row.Value->setText(QString::fromStdString(OptionValueText(o, c_.Settings(), st.Match)));
        const bool greyed = OptionGreyed(o, c_.Settings());
        SetLabelColour(row.Name, greyed ? GreyedNameColour : NameColour);
        SetLabelColour(row.Value, greyed ? GreyedValueColour : ValueColour);
    }
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        for (const OptionRow& row : rows_) {
            if (watched != row.Button) continue;
            const bool backwards =
                press->button() == Qt::RightButton || (press->modifiers() & Qt::ShiftModifier);
            if (press->button() == Qt::LeftButton || press->button() == Qt::RightButton)
                OptionPressed(row.Entry->Option, backwards, press->globalPosition().toPoint());
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}

void SettingsScreen::OptionPressed(SettingsOption option, bool backwards, const QPoint& globalPos) {
    c_.ClickSound();
    if (c_.G.PressOption(option, backwards) == OptionClick::Locked) ShowLockNotice(globalPos);
    ShowSettingsLabels();
}

void SettingsScreen::ShowPage(int page) {
    page_ = std::clamp(page, 0, lastPage_);
    for (const OptionRow& row : rows_) {
        const bool shown = row.Entry->Place.Page == page_;
        row.Button->setVisible(shown);
        row.Name->setVisible(shown);
        row.Value->setVisible(shown);
    }
    more_->setVisible(page_ < lastPage_);
    back_->setVisible(page_ > 0);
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
    ApplySettings(c_.Settings().Windowed != windowedWhenShown_);
    emit Closed();
}

} // namespace dv
