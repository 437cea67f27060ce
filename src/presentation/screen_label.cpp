#include "presentation/screen_label.h"

namespace dv {

QFont ScreenFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QLabel* ScreenLabel(QWidget* parent, const QString& text, const QColor& colour, int pixelSize,
                    bool bold) {
    auto* label = new QLabel(text, parent);
    label->setFont(ScreenFont(pixelSize, bold));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace dv
