// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "help/help_document.h"
#include "presentation/round_button.h"
#include "presentation/screen_parts.h"
#include "presentation/screen_pictures.h"

namespace dv {

namespace {

constexpr int TextMargin = 18;

// The view passes Enter, Space and Escape to the window, which closes on them. Without a caret
// Home and End (with or without Ctrl) would move nothing: they go to the start and the end of
// the text.
class ManualView : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        QScrollBar* bar = verticalScrollBar();
        switch (event->key()) {
        case Qt::Key_Home:
            bar->setValue(bar->minimum());
            return;
        case Qt::Key_End:
            bar->setValue(bar->maximum());
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            event->ignore();
            return;
        default:
            QTextBrowser::keyPressEvent(event);
        }
    }
};

// The "How to play" page's picture, below its heading.
void AddHowToPlayPicture(QTextDocument& manual) {
    const QImage picture = ScreenPicture("how-to-play");
    if (picture.isNull()) return;
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
        if (block.text() != QStringLiteral("How to play")) continue;
        const QUrl name(QStringLiteral("dorvanta:how-to-play"));
        manual.addResource(QTextDocument::ImageResource, name, picture);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        centred.setBottomMargin(12);
        cursor.insertBlock(centred);
        QTextImageFormat image;
        image.setName(name.toString());
        image.setWidth(picture.deviceIndependentSize().width());
        image.setHeight(picture.deviceIndependentSize().height());
        cursor.insertImage(image);
        return;
    }
}

} // namespace

HelpWindow::HelpWindow(QWidget* mainWindow, const QString& manualPath)
    : ScreenWindow(mainWindow, QStringLiteral("Help")), manual_(LoadHelpDocument(manualPath)) {
    SetBackground([] { return ScreenPicture("background-help"); });
    title_ = new QLabel(this);
    title_->setPixmap(QPixmap::fromImage(ScreenPicture("title-help")));
    icon_ = new QLabel(this);
    icon_->setPixmap(QPixmap::fromImage(ScreenPicture("help-icon")));
    icon_->setObjectName(QStringLiteral("help-icon"));
    icon_->adjustSize();

    view_ = new ManualView(this);
    view_->setReadOnly(true);
    view_->setOpenLinks(false);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setCursorWidth(0); // read, scroll, never an insertion mark
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setStyleSheet(QStringLiteral("QTextBrowser { background: #292626; }"));
    view_->setFixedSize(853, 547);
    AddHowToPlayPicture(*manual_);
    view_->setDocument(manual_.get());
    // The text keeps a margin from the view's edges like a printed page.
    manual_->setDocumentMargin(TextMargin);
    // The keys (Page Down, the arrows) scroll the text as soon as the window shows, without a
    // click into it first.
    setFocusProxy(view_);

    close_ = new RoundButton(this);
    close_->setGlyphs(ScreenButton("ok"));
    online_ = new RoundButton(this);
    online_->setGlyphs(ScreenButton("action"));
    onlineLabel_ = new QLabel(QStringLiteral("Online help"), this);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(15);
    onlineLabel_->setFont(f);
    onlineLabel_->setStyleSheet(QStringLiteral("color: #ADADAD; background: transparent;"));

    connect(close_, &QAbstractButton::clicked, this, [this] {
        if (OnClick) OnClick();
        hide();
    });
    connect(this, &ScreenWindow::CloseRequested, close_, &QAbstractButton::click);
    connect(online_, &QAbstractButton::clicked, this, [this] {
        if (OnClick) OnClick();
        if (OnOnlineHelp) OnOnlineHelp();
    });
}

HelpWindow::~HelpWindow() {
    view_->setDocument(nullptr);
}

void HelpWindow::LayOut() {
    const QPoint o = Origin();
    title_->adjustSize();
    title_->move(o + QPoint(CentredTitleLeft(title_, 1024), 10));
    icon_->move(o + QPoint(40, 92));
    view_->move(o + QPoint(110, 94));
    close_->move(o + QPoint(487, 675));
    online_->move(o + QPoint(697, 665));
    // The label stands level with the middle of its button.
    onlineLabel_->adjustSize();
    onlineLabel_->move(o + QPoint(747, 665 + (online_->height() - onlineLabel_->height()) / 2));
}

} // namespace dv
