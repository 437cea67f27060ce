#pragma once
// The game's sound clips, asked for by name. Playing returns at once; asking a clip that is
// still playing does nothing. Callers check the Sound FX / Voice alerts switches themselves.
#include <string_view>

namespace dv {

namespace Clip {
inline constexpr std::string_view Click = "AudioPlayer6";
inline constexpr std::string_view Buzz = "AudioPlayer7";
inline constexpr std::string_view PlayerDice = "AudioPlayer8";
inline constexpr std::string_view ComputerDice = "AudioPlayer4";
}  // namespace Clip

// The spoken die values 1..6; an empty name for any other value.
inline std::string_view DieClip(int value) {
    static constexpr std::string_view names[] = {"one", "two", "three", "four", "five", "six"};
    return value >= 1 && value <= 6 ? names[value - 1] : std::string_view{};
}

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void PlayClip(std::string_view clip) = 0;
    // Speaks the Player's two dice on a one-second timer: the first die one second from now,
    // the second one second later. The caller checks Voice alerts and Say player dice.
    virtual void SpeakPlayerDice(int d1, int d2) = 0;
};

}  // namespace dv
