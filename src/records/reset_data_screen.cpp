#include "records/reset_data_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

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

ResetDataWindow::ResetDataWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      background_(ScreenPicture("background-reset-data")) {
    setWindowTitle(QStringLiteral("Reset data"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(WindowSize);
    QLabel* title = TitlePicture(this, "title-reset-data");
    title->move((WindowSize.width() - title->width()) / 2, 5);

    QLabel** values[] = {&name_, &rating_, &experience_};
    const char* captions[] = {"Player:", "Rating:", "Experience:"};
    for (int i = 0; i < 3; ++i) {
        const int top = FirstLineTop + i * LineStep;
        QLabel* caption = ScreenLabel(this, CaptionColour);
        caption->setText(QString::fromLatin1(captions[i]));
        caption->setGeometry(CaptionLeft, top, ValueLeft - CaptionLeft, 22);
        *values[i] = ScreenLabel(this, ValueColour, 15, true);
        (*values[i])->setGeometry(ValueLeft, top, 240, 22);
    }
    question_ = ScreenLabel(this, CaptionColour);
    question_->setGeometry(CaptionLeft, 163, 200, 44);
    question_->setWordWrap(true);
    question_->setObjectName(QStringLiteral("reset-question"));
    name_->setObjectName(QStringLiteral("reset-name"));
    rating_->setObjectName(QStringLiteral("reset-rating"));
    experience_->setObjectName(QStringLiteral("reset-experience"));

    auto makeButton = [this](const char* picture, const QString& name, int left, bool yes) {
        auto* b = new RoundButton(this);
        b->setGlyphs(ScreenButton(picture));
        b->setObjectName(name);
        b->move(left, 160);
        connect(b, &RoundButton::clicked, this, [this, yes] { Answer(yes); });
    };
    makeButton("dialog-yes", QStringLiteral("yes"), 250, true);
    makeButton("dialog-no", QStringLiteral("no"), 308, false);
}

void ResetDataWindow::Ask(const QString& name, const QString& rating, const QString& experience,
                          const QString& question, const QWidget* over) {
    name_->setText(name);
    rating_->setText(rating);
    experience_->setText(experience);
    question_->setText(question);
    const QRect frame = over ? over->frameGeometry() : QRect(QPoint(0, 0), WindowSize);
    move(frame.center() - QPoint(WindowSize.width() / 2, WindowSize.height() / 2));
    show();
    raise();
    activateWindow();
    setFocus();
}

void ResetDataWindow::Answer(bool yes) {
    hide();
    emit Answered(yes);
}

void ResetDataWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_.isNull())
        p.fillRect(rect(), QColor(30, 27, 25));
    else
        p.drawImage(rect(), background_);
}

void ResetDataWindow::keyPressEvent(QKeyEvent* event) {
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
