#include "control/button_sounds.h"

namespace dv {

void ButtonSounds::Click() const {
    if (!Settings.SoundFx) return;
    Sound.PlayClip(Clip::Click);
    Wait.Delay(30);
}

void ButtonSounds::Buzz() const {
    if (!Settings.SoundFx) return;
    Sound.PlayClip(Clip::Buzz);
    Wait.Delay(100);
}

} // namespace dv
