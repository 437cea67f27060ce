#include "control/button_sounds.h"

namespace dv {

void ButtonSounds::Click() const {
    if (Sound.Play(SoundClip::Click, Settings)) Wait.Delay(30);
}

void ButtonSounds::Buzz() const {
    if (Sound.Play(SoundClip::ErrorBuzz, Settings)) Wait.Delay(100);
}

} // namespace dv
