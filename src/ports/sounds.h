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
} // namespace Clip

class Sounds {
  public:
    virtual ~Sounds() = default;
    virtual void PlayClip(std::string_view clip) = 0;
};

} // namespace dv
