#include "control/sound_rules.h"

namespace dv {

void SayDie(Sounds& sounds, int value) {
    if (!DieClip(value).empty()) sounds.PlayClip(DieClip(value));
}

void ClickOrVoice(Sounds& sounds, Waiter& waiter, const TSettings& settings,
                  std::string_view voiceClip) {
    if (settings.VoiceAlerts) {
        sounds.PlayClip(voiceClip);
    } else if (settings.SoundFx) {
        sounds.PlayClip(Clip::Click);
        waiter.p001(30);
    }
}

} // namespace dv
