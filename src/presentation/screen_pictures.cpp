#include "presentation/screen_pictures.h"

#include "presentation/asset_table.h"

namespace dv {

namespace {
QString ResourcePath(std::string_view file) {
    return QString::fromStdString(AssetResourcePath(file));
}
} // namespace

QImage ScreenPicture(const QString& name) {
    const NamedPicture* picture = FindNamedPicture(name.toStdString());
    return picture ? QImage(ResourcePath(picture->file)) : QImage();
}

RoundButton::Glyphs ScreenButton(const QString& name) {
    const std::string button = name.toStdString();
    auto glyph = [&](GlyphState state) { return QPixmap(ResourcePath(ButtonFile(button, state))); };
    return {glyph(GlyphState::Normal), glyph(GlyphState::Hover), glyph(GlyphState::Pressed),
            glyph(GlyphState::Disabled)};
}

} // namespace dv
