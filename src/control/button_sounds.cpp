#include "control/button_sounds.h"

namespace dv {

void ButtonSounds::Click() const {
    if (!Settings.SoundFx) return;
    Sound.PlayClip(Clip::Click);
    Wait.p001(30);
}

void ButtonSounds::Buzz() const {
    if (!Settings.SoundFx) return;
    Sound.PlayClip(Clip::Buzz);
    Wait.p001(100);
}

} // namespace dv
