#pragma once
// Where the board's pictures and the sound clips are found among the program's resources.
#include <QString>

#include "ports/sound_clip.h"

namespace dv {

// Resource path of picture-list entry `index`; empty when the slot holds no picture.
QString PictureResource(int index);
// Resource path of a sound clip and its length in seconds; empty / 0 when there is none.
QString ClipResource(SoundClip clip);
double ClipSeconds(SoundClip clip);

} // namespace dv
