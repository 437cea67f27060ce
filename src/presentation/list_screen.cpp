// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/list_screen.h"

#include <string>

#include "presentation/round_button.h"
#include "presentation/screen_parts.h"
#include "presentation/screen_pictures.h"

namespace dv {

namespace {
constexpr int GridTop = 92;
constexpr int ButtonsGap = 16; // between the list and the round close button
constexpr int UndoGap = 28;    // between the action button's text and Undo
} // namespace

ListScreen::ListScreen(QWidget* mainWindow, const ScreenContext& context,
                       const ListScreenLook& look)
    : ScreenWindow(mainWindow, look.Caption), c_(context), look_(look) {
    const std::string pictures(look.Pictures);
    SetBackground([background = QString::fromStdString("background-" + pictures)] {
        return ScreenPicture(background);
    });
    title_ = TitlePicture(this, "title-" + pictures);

    close_ = new RoundButton(this);
    close_->setGlyphs(ScreenButton("ok"));
    close_->setObjectName(QStringLiteral("close"));
    connect(close_, &RoundButton::clicked, this, [this] { CloseClick(); });
    connect(this, &ScreenWindow::CloseRequested, this, [this] { CloseClick(); });

    action_ = new LabelledButton(this, look.ActionText, look.ActionName);
    connect(action_, &LabelledButton::clicked, this, [this] { ActionClick(); });
    undo_ = new LabelledButton(this, QStringLiteral("Undo"), QStringLiteral("undo"));
    connect(undo_, &LabelledButton::clicked, this, [this] { UndoClick(); });
    undo_->hide();
}

void ListScreen::SetList(const TGrid& grid, CellStyler styler) {
    grid_ = new GridTable(grid, look_.ColumnWidths, look_.RowHeight, look_.FontPixels,
                          std::move(styler), this);
    grid_->setObjectName(QString::fromStdString(std::string(look_.Pictures) + "-grid"));
}

void ListScreen::LayOut() {
    const QPoint o = Origin();
    title_->move(o + QPoint(CentredTitleLeft(title_, 1024), 12));
    const int left = (1024 - grid_->width()) / 2;
    grid_->move(o + QPoint(left, GridTop));
    const int buttonsTop = GridTop + grid_->height() + ButtonsGap;
    close_->move(o + QPoint((1024 - close_->width()) / 2, buttonsTop));
    const int actionTop = buttonsTop + (close_->height() - action_->height()) / 2;
    action_->move(o + QPoint(left, actionTop));
    undo_->move(o + QPoint(left + action_->width() + UndoGap, actionTop));
}

void ListScreen::ShowList() {
    grid_->Model()->Refresh();
    SetFullScreen(!c_.Settings().Windowed);
    ShowOverMain();
}

void ListScreen::ShowUndo(bool shown) {
    undo_->setVisible(shown);
}

const QWidget* ListScreen::CloseButton() const {
    return close_;
}

void ListScreen::PlaceAtRowEnd(QWidget* button) const {
    button->move(grid_->x() + grid_->width() - button->width(),
                 close_->y() + (close_->height() - button->height()) / 2);
}

void ListScreen::CloseClick() {
    if (!isVisible() || !MayClose()) return;
    c_.ClickSound();
    BeforeClose();
    undo_->hide();
    hide();
    emit Closed();
}

} // namespace dv
