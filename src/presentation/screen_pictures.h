#pragma once
// The pictures of the full-size windows, loaded from the game's resources by name.
#include <QImage>
#include <QString>

#include "presentation/round_button.h"

namespace dv {

// A named picture ("background-music", "editor-board"); a null image when the name is unknown.
QImage ScreenPicture(const QString& name);
// The four glyph states of a named round button ("ok", "music-play").
RoundButton::Glyphs ScreenButton(const QString& name);

} // namespace dv
