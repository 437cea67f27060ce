#include "control/spoken_dice.h"

namespace dv {

std::string_view DieVoiceClip(int value) {
    static constexpr std::string_view clips[] = {"one", "two", "three", "four", "five", "six"};
    return value >= 1 && value <= 6 ? clips[value - 1] : std::string_view{};
}

void SpokenDice::Start(uint8_t dice1, uint8_t dice2) {
    DiceVoiceStep = 0;
    Values[0] = dice1;
    Values[1] = dice2;
    Running = true;
}

std::string_view SpokenDice::Tick() {
    if (!Running) return {};
    if (DiceVoiceStep < 2) return DieVoiceClip(Values[DiceVoiceStep++]);
    Running = false;
    return {};
}

} // namespace dv
