#include "control/sound_rules.h"

#include "control/spoken_dice.h"

namespace dv {

void SayDie(Sounds& sounds, int value) {
    if (!DieVoiceClip(value).empty()) sounds.PlayClip(DieVoiceClip(value));
}

void ClickOrVoice(Sounds& sounds, Waiter& waiter, const TSettings& settings,
                  std::string_view voiceClip) {
    if (settings.VoiceAlerts) {
        sounds.PlayClip(voiceClip);
    } else if (settings.SoundFx) {
        sounds.PlayClip(Clip::Click);
        waiter.Delay(30);
    }
}

} // namespace dv
