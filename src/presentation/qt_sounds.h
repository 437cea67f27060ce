#pragma once
// The game's sound clips on Qt Multimedia: one sound effect per clip, created once and kept.
// Clips play asynchronously and independently; asking a clip that still plays does nothing.
// Without an audio device the clips stay silent and nothing fails.
#include <QElapsedTimer>
#include <map>
#include <memory>
#include <string>

#include "ports/sounds.h"

class QSoundEffect;

namespace dv {

class QtSounds : public Sounds {
  public:
    QtSounds();
    ~QtSounds() override;

    void PlayClip(std::string_view clip) override;

    // For tests: whether a clip counts as playing, and how often it has been started.
    bool IsPlaying(std::string_view clip) const;
    int TimesStarted(std::string_view clip) const;
    float Volume(std::string_view clip) const; // 0 for a clip without a recording

  private:
    struct ClipPlayer {
        std::unique_ptr<QSoundEffect> Effect;
        QElapsedTimer Started;
        int LengthMs = 0;
        int Starts = 0;
    };
    ClipPlayer& Player(std::string_view clip);

    std::map<std::string, ClipPlayer, std::less<>> clips_;
};

} // namespace dv
