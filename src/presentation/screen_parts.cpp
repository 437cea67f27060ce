// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/screen_parts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStringList>
#include <QtMath>

#include "presentation/round_button.h"
#include "presentation/screen_pictures.h"

namespace dv {

namespace {
const QColor ActionTextColour(173, 173, 173);
constexpr int ActionTextGap = 8;
} // namespace

QFont ScreenFont(int pixelSize, bool bold) {
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Verdana"))
                                      ? QStringLiteral("Verdana")
                                      : QStringLiteral("DejaVu Sans");
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void SetLabelColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QLabel* ScreenLabel(QWidget* parent, const QColor& colour, int pixelSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setFont(ScreenFont(pixelSize, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    SetLabelColour(label, colour);
    return label;
}

FittedText FitText(const QString& text, int pixelSize, bool bold, int width, int smallest) {
    FittedText fitted{ScreenFont(pixelSize, bold), text};
    for (int pixels = pixelSize; pixels >= smallest; --pixels) {
        fitted.Font = ScreenFont(pixels, bold);
        if (QFontMetrics(fitted.Font).horizontalAdvance(text) <= width) return fitted;
    }
    fitted.Text = QFontMetrics(fitted.Font).elidedText(text, Qt::ElideMiddle, width);
    fitted.Cut = fitted.Text != text;
    return fitted;
}

void SetFittedText(QLabel* label, const QString& text, int pixelSize, bool bold, int smallest) {
    const FittedText fitted = FitText(text, pixelSize, bold, label->width(), smallest);
    label->setFont(fitted.Font);
    label->setText(fitted.Text);
    label->setToolTip(fitted.Cut ? text : QString());
}

QLabel* ScreenLabel(QWidget* parent, const QString& text, const QColor& colour) {
    QLabel* label = ScreenLabel(parent, colour);
    label->setText(text);
    return label;
}

QLabel* TitlePicture(QWidget* parent, std::string_view name) {
    auto* label = new QLabel(parent);
    label->setPixmap(
        QPixmap::fromImage(ScreenPicture(QString::fromUtf8(name.data(), qsizetype(name.size())))));
    label->adjustSize();
    return label;
}

int CentredTitleLeft(const QLabel* title, int width) {
    // The title pictures draw their disc and name from the left: the drawn part is centred.
    const QImage img = title->pixmap().toImage();
    const qreal density = img.devicePixelRatio();
    int drawn = 0;
    for (int x = img.width() - 1; x >= 0 && drawn == 0; --x)
        for (int y = 0; y < img.height() && drawn == 0; ++y)
            if (qAlpha(img.pixel(x, y)) > 0) drawn = qCeil((x + 1) / density);
    return (width - drawn) / 2;
}

LabelledButton::LabelledButton(QWidget* parent, const QString& text, const QString& objectName)
    : QWidget(parent) {
    button_ = new RoundButton(this);
    button_->setGlyphs(ScreenButton("action"));
    button_->setObjectName(objectName);
    connect(button_, &RoundButton::clicked, this, &LabelledButton::clicked);
    QLabel* label = ScreenLabel(this, ActionTextColour);
    label->setText(text);
    label->adjustSize();
    const int h = qMax(button_->height(), label->height());
    button_->move(0, (h - button_->height()) / 2);
    label->move(button_->width() + ActionTextGap, (h - label->height()) / 2);
    setFixedSize(label->x() + label->width(), h);
    setCursor(Qt::PointingHandCursor);
}

void LabelledButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) button_->click();
}

} // namespace dv
