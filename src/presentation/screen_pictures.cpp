#include "presentation/screen_pictures.h"

#include <QGuiApplication>

#include "presentation/area_scale.h"
#include "presentation/asset_table.h"

namespace dv {

namespace {
QString ResourcePath(std::string_view file) {
    return QString::fromStdString(AssetResourcePath(file));
}
} // namespace

double AreaDensity() {
    return AreaScale() * WindowDensity();
}

double WindowDensity() {
    return qApp->devicePixelRatio();
}

namespace {
// The double-size picture of a file, or a null image.
QImage DoubleSizePicture(std::string_view file) {
    QImage twice(ResourcePath(DoubleSizeFile(file, false)));
    if (!twice.isNull()) return twice;
    twice = QImage(ResourcePath(DoubleSizeFile(file, true)));
    const QImage alpha(ResourcePath(DoubleSizeAlphaFile(file)));
    if (!twice.isNull() && alpha.size() == twice.size()) twice.setAlphaChannel(alpha);
    return twice;
}
} // namespace

QImage LoadPicture(std::string_view file, double density) {
    if (WantsDoubleSize(density)) {
        QImage twice = DoubleSizePicture(file);
        if (!twice.isNull()) {
            twice.setDevicePixelRatio(2);
            return twice;
        }
    }
    QImage once(ResourcePath(file));
    once.setDevicePixelRatio(1);
    return once;
}

QImage ScreenPicture(const QString& name, double density) {
    const NamedPicture* picture = FindNamedPicture(name.toStdString());
    return picture ? LoadPicture(picture->file, density) : QImage();
}

RoundButton::Glyphs ScreenButton(const QString& name, double density) {
    const std::string button = name.toStdString();
    auto glyph = [&](GlyphState state) {
        return QPixmap::fromImage(LoadPicture(ButtonFile(button, state), density));
    };
    return {glyph(GlyphState::Normal), glyph(GlyphState::Hover), glyph(GlyphState::Pressed),
            glyph(GlyphState::Disabled)};
}

} // namespace dv
