#pragma once
// The game's sound clips on Qt Multimedia: one sound effect per clip, created once and kept.
// Clips play asynchronously and independently; asking a clip that still plays does nothing.
// Without an audio device the clips stay silent and nothing fails.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "control/sounds.h"

class QSoundEffect;

namespace dv {

class QtSounds : public QObject, public Sounds {
  public:
    // speakIntervalMs: the period of the spoken Player dice (one second in the game).
    explicit QtSounds(int speakIntervalMs = 1000, QObject* parent = nullptr);
    ~QtSounds() override;

    void PlayClip(std::string_view clip) override;
    void SpeakPlayerDice(int d1, int d2) override;

    // For tests: whether a clip counts as playing, and how often it has been started.
    bool IsPlaying(std::string_view clip) const;
    int TimesStarted(std::string_view clip) const;
    float Volume(std::string_view clip) const; // 0 for a clip never asked for
    bool SpeakingDice() const { return speakTimer_.isActive(); }

  private:
    struct ClipPlayer {
        std::unique_ptr<QSoundEffect> Effect;
        QElapsedTimer Started;
        int LengthMs = 0;
        int Starts = 0;
    };
    ClipPlayer& Player(std::string_view clip);
    void SpeakNext();

    std::map<std::string, ClipPlayer, std::less<>> clips_;
    QTimer speakTimer_;
    int dice_[2] = {};
    int spoken_ = 0;
};

} // namespace dv
