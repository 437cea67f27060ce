// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/name_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "records/players.h"

namespace dv {

NameWindow::NameWindow(QWidget* mainWindow, const ScreenContext& context)
    : AnswerWindow(mainWindow, QStringLiteral("Welcome"), "welcome"), main_(mainWindow),
      c_(context) {
    AddText(QRect(44, 70, 352, 24), QStringLiteral("name-question"))
        ->setText(QStringLiteral("Welcome to Dorvanta! What is your name?"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name-field"));
    name_->setGeometry(44, 104, 352, 30);
    name_->setMaxLength(int(MaxNameLength));
    // Only the characters a player's name may hold (the players list keeps no others).
    name_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Za-z ,._-]*")), name_));
    name_->setStyleSheet(
        QStringLiteral("QLineEdit { color: #E6DCCB; background: #1D1B1A; border: 1px solid #C25C3A;"
                       " border-radius: 4px; padding: 2px 8px; font-size: 15px; }"));
    name_->setPlaceholderText(QStringLiteral("Player"));
    connect(this, &AnswerWindow::Answered, this, [this](bool yes) { Answer(yes); });
}

void NameWindow::Ask() {
    name_->clear();
    ShowOver(main_);
    name_->setFocus();
}

void NameWindow::Answer(bool yes) {
    c_.ClickSound();
    std::string name = name_->text().toStdString();
    if (!yes || name.empty()) return;
    PlayersList& players = c_.G.Players();
    players.SetName(players.SelectedRow(), name);
    players.TidyNames();
    c_.G.ChooseSelectedPlayer();
}

} // namespace dv
