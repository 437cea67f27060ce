// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/answer_window.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <string>

#include "presentation/round_button.h"
#include "presentation/screen_parts.h"
#include "presentation/screen_pictures.h"

namespace dv {

namespace {
const QSize WindowSize(440, 240);
const QColor CaptionColour(173, 173, 173);
const QColor ValueColour(194, 92, 58);
constexpr int CaptionLeft = 44;
constexpr int ValueLeft = 164;
constexpr int FirstLineTop = 70;
constexpr int LineStep = 27;
} // namespace

AnswerWindow::AnswerWindow(QWidget* parent, const QString& caption, std::string_view pictures)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      background_(ScreenPicture(QString::fromStdString("background-" + std::string(pictures)))) {
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(WindowSize);
    // The frame's rounded corners and its margin are transparent: with a compositor they blend,
    // without one the mask cuts them away, so that no square box shows around the frame.
    setAttribute(Qt::WA_TranslucentBackground);
    if (!background_.isNull() && background_.hasAlphaChannel())
        setMask(QBitmap::fromImage(
            background_.scaled(WindowSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .createAlphaMask()));
    QLabel* title = TitlePicture(this, "title-" + std::string(pictures));
    title->move((WindowSize.width() - title->width()) / 2, 5);

    auto makeButton = [this](const char* picture, const QString& name, bool yes) {
        auto* b = new RoundButton(this);
        b->setGlyphs(ScreenButton(picture));
        b->setObjectName(name);
        connect(b, &RoundButton::clicked, this, [this, yes] { Answer(yes); });
        return b;
    };
    yes_ = makeButton("dialog-yes", QStringLiteral("yes"), true);
    no_ = makeButton("dialog-no", QStringLiteral("no"), false);
    PlaceButtons({250, 160}, {308, 160});
}

QLabel* AnswerWindow::AddValueLine(int line, const QString& caption, const QString& valueName) {
    const int top = FirstLineTop + line * LineStep;
    QLabel* label = ScreenLabel(this, caption, CaptionColour);
    label->setGeometry(CaptionLeft, top, ValueLeft - CaptionLeft, 22);
    label->setObjectName(valueName + QStringLiteral("-caption"));
    QLabel* value = ScreenLabel(this, ValueColour, 15, true);
    value->setGeometry(ValueLeft, top, WindowSize.width() - ValueLeft - CaptionLeft, 22);
    value->setObjectName(valueName);
    return value;
}

QLabel* AnswerWindow::AddText(const QRect& area, const QString& name) {
    QLabel* text = ScreenLabel(this, CaptionColour);
    text->setGeometry(area);
    text->setWordWrap(true);
    text->setObjectName(name);
    return text;
}

void AnswerWindow::PlaceButtons(const QPoint& yes, const QPoint& no) {
    yesPlace_ = yes;
    noPlace_ = no;
    yes_->move(yes);
    no_->move(no);
}

void AnswerWindow::AskQuestion(bool question) {
    no_->setVisible(question);
    yes_->move(question ? yesPlace_ : noPlace_);
}

void AnswerWindow::ShowOver(const QWidget* over) {
    const QRect frame = over ? over->frameGeometry() : QRect(QPoint(0, 0), WindowSize);
    move(frame.center() - QPoint(WindowSize.width() / 2, WindowSize.height() / 2));
    show();
    raise();
    activateWindow();
    setFocus();
}

void AnswerWindow::Answer(bool yes) {
    hide();
    emit Answered(yes);
}

void AnswerWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_.isNull())
        p.fillRect(rect(), QColor(30, 27, 25));
    else
        p.drawImage(rect(), background_);
}

void AnswerWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Answer(true);
        return;
    case Qt::Key_Escape:
        Answer(false);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace dv
