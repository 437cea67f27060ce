#include "presentation/screen_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace dv {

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

} // namespace dv
