// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/update_screen.h"

#include <QLabel>

#include "control/addresses.h"
#include "platform/desktop.h"

namespace dv {

UpdateWindow::UpdateWindow(QWidget* mainWindow, const ScreenContext& context, HttpGet& http)
    : AnswerWindow(mainWindow, QStringLiteral("Update"), "update"),
      OpenAddress(
          [mainWindow](const QString& address) { OpenWebAddressOrShow(mainWindow, address); }),
      main_(mainWindow), c_(context), http_(http) {
    line1_ = AddText(QRect(44, 74, 352, 24), QStringLiteral("update-line1"));
    line2_ = AddText(QRect(44, 106, 352, 24), QStringLiteral("update-line2"));
    connect(this, &AnswerWindow::Answered, this, [this](bool yes) { Answer(yes); });
}

void UpdateWindow::gets() {
    const bool asked = c_.State().Flags.UpdateAsked != 0;
    const std::string address = VersionFileAddress();
    TUpdateNotice notice;
    if (IsPlaceholderAddress(address)) {
        notice = NoUpdateServerNotice(asked);
    } else {
        const auto busy = c_.G.BusyWhile();
        notice = CheckForUpdate(http_, address, asked);
    }
    if (notice.Mode != UpdateMode::NoNotice) Tell(notice);
}

void UpdateWindow::AutomaticCheck() {
    if (AutomaticUpdateCheckDue(c_.G.DrawUpdateCheckNumber())) gets();
}

void UpdateWindow::RequestedCheck() {
    c_.ClickSound();
    if (!c_.G.IsIdle()) return;
    c_.G.AskedForUpdate();
    gets();
}

void UpdateWindow::Tell(const TUpdateNotice& notice) {
    mode_ = notice.Mode;
    line1_->setText(QString::fromStdString(notice.Line1));
    line2_->setText(QString::fromStdString(notice.Line2));
    AskQuestion(notice.Mode != UpdateMode::NoServer);
    ShowOver(main_);
    c_.Sound.Play(SoundClip::UpdateNotice, c_.Settings());
}

void UpdateWindow::Answer(bool yes) {
    c_.ClickSound();
    if (!yes) return;
    switch (mode_) {
    case UpdateMode::NewVersion:
        OpenAddress(QString::fromStdString(InstallerAddress()));
        if (Quit) Quit();
        break;
    case UpdateMode::NoNewVersion:
        OpenAddress(QString::fromStdString(ListServerBase()));
        break;
    case UpdateMode::ConnectionError:
        gets();
        break;
    case UpdateMode::NoNotice:
    case UpdateMode::NoServer:
        break;
    }
}

} // namespace dv
