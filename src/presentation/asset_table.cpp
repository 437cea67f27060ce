// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/asset_table.h"

#include <algorithm>

namespace dv {
namespace {

constexpr PictureAsset kPictures[] = {
    {0, "pictures/checker-new-light.png", 60, 60},
    {1, "pictures/checker-new-dark.png", 60, 60},
    {2, "pictures/board-wood-2.png", 1024, 768},
    {3, "pictures/die-dark-1.png", 49, 49},
    {4, "pictures/die-dark-2.png", 49, 49},
    {5, "pictures/die-dark-3.png", 49, 49},
    {6, "pictures/die-dark-4.png", 49, 49},
    {7, "pictures/die-dark-5.png", 49, 49},
    {8, "pictures/die-dark-6.png", 49, 49},
    {9, "pictures/die-light-1.png", 49, 49},
    {10, "pictures/die-light-2.png", 49, 49},
    {11, "pictures/die-light-3.png", 49, 49},
    {12, "pictures/die-light-4.png", 49, 49},
    {13, "pictures/die-light-5.png", 49, 49},
    {14, "pictures/die-light-6.png", 49, 49},
    {15, "pictures/checker3d-new-light.png", 54, 57},
    {16, "pictures/checker-classic-light.png", 60, 60},
    {17, "pictures/checker-classic-dark.png", 60, 60},
    {18, "pictures/checker3d-classic-light.png", 54, 57},
    {19, "pictures/checker3d-classic-dark.png", 54, 57},
    {20, "pictures/tray3d-new-light.png", 54, 57},
    {21, "pictures/tray3d-new-dark.png", 54, 57},
    {22, "pictures/farewell-backdrop.png", 800, 475},
    {24, "pictures/tray3d-classic-light.png", 54, 57},
    {25, "pictures/tray3d-classic-dark.png", 54, 57},
    {26, "pictures/checker-simple-light.png", 60, 60},
    {27, "pictures/checker-simple-dark.png", 60, 60},
    {28, "pictures/checker3d-simple-light.png", 54, 57},
    {29, "pictures/checker3d-simple-dark.png", 54, 57},
    {30, "pictures/tray3d-simple-light.png", 54, 57},
    {31, "pictures/tray3d-simple-dark.png", 54, 57},
    {32, "pictures/checker-modern-light.png", 60, 60},
    {33, "pictures/checker-modern-dark.png", 60, 60},
    {34, "pictures/tray-modern-light.png", 54, 24},
    {35, "pictures/tray-modern-dark.png", 54, 24},
    {36, "pictures/checker3d-modern-light.png", 54, 57},
    {37, "pictures/checker3d-modern-dark.png", 54, 57},
    {39, "pictures/plate-player-pips.png", 52, 30},
    {40, "pictures/marker-dot.png", 20, 20},
    {41, "pictures/cube-2.png", 62, 63},
    {42, "pictures/cube-4.png", 62, 63},
    {43, "pictures/cube-8.png", 62, 63},
    {44, "pictures/cube-16.png", 62, 63},
    {45, "pictures/cube-32.png", 62, 63},
    {46, "pictures/cube-64.png", 62, 63},
    {47, "pictures/tray3d-modern-light.png", 54, 57},
    {48, "pictures/tray3d-modern-dark.png", 54, 57},
    {50, "pictures/farewell.png", 800, 475},
    {51, "pictures/cube3d-64.png", 61, 71},
    {52, "pictures/cube3d-2.png", 61, 71},
    {54, "pictures/icon-play-to-end.png", 50, 50},
    {55, "pictures/tray-new-light.png", 54, 24},
    {56, "pictures/tray-new-dark.png", 54, 24},
    {57, "pictures/tray-simple-light.png", 54, 24},
    {58, "pictures/tray-simple-dark.png", 54, 24},
    {65, "pictures/badge.png", 20, 20},
    {66, "pictures/tray-classic-light.png", 54, 24},
    {67, "pictures/board-red-3d.png", 1024, 768},
    {68, "pictures/board-blue.png", 1024, 768},
    {69, "pictures/cube3d-4.png", 61, 71},
    {70, "pictures/cube3d-8.png", 61, 71},
    {71, "pictures/cube3d-16.png", 61, 71},
    {72, "pictures/cube3d-32.png", 61, 71},
    {73, "pictures/checker3d-new-dark.png", 54, 57},
    {82, "pictures/tray-classic-dark.png", 54, 24},
    {83, "pictures/die3d-light-1.png", 49, 55},
    {84, "pictures/die3d-light-2.png", 49, 55},
    {85, "pictures/die3d-light-3.png", 49, 55},
    {86, "pictures/die3d-light-4.png", 49, 55},
    {87, "pictures/die3d-light-5.png", 49, 55},
    {88, "pictures/die3d-light-6.png", 49, 55},
    {89, "pictures/die3d-dark-1.png", 49, 55},
    {90, "pictures/die3d-dark-2.png", 49, 55},
    {91, "pictures/die3d-dark-3.png", 49, 55},
    {92, "pictures/die3d-dark-4.png", 49, 55},
    {93, "pictures/die3d-dark-5.png", 49, 55},
    {94, "pictures/die3d-dark-6.png", 49, 55},
    {95, "pictures/board-wood-3.png", 1024, 768},
    {96, "pictures/board-wood-3-3d.png", 1024, 768},
    {97, "pictures/start.png", 800, 475},
    {110, "pictures/board-red.png", 1024, 768},
    {111, "pictures/board-blue-3d.png", 1024, 768},
    {112, "pictures/message-panel.png", 404, 264},
    {114, "pictures/status-plate.png", 142, 42},
    {124, "pictures/icon-letter-a.png", 50, 50},
    {125, "pictures/icon-letter-i.png", 50, 50},
    {126, "pictures/icon-figure-2.png", 50, 50},
    {127, "pictures/icon-exclamation.png", 50, 50},
    {128, "pictures/icon-stop.png", 50, 50},
    {129, "pictures/icon-up.png", 50, 50},
    {130, "pictures/icon-play-to-end-green.png", 50, 50},
    {131, "pictures/icon-question.png", 50, 50},
    {132, "pictures/icon-clock.png", 50, 50},
    {133, "pictures/icon-check.png", 50, 50},
    {134, "pictures/editor-checker-light.png", 27, 27},
    {135, "pictures/editor-checker-dark.png", 27, 27},
    {137, "pictures/board-wood-2-3d.png", 1024, 768},
    {138, "pictures/board-wood-1.png", 1024, 768},
    {139, "pictures/board-wood-1-3d.png", 1024, 768},
    {141, "pictures/plate-computer-pips.png", 52, 30},
    {142, "pictures/plate-score.png", 52, 30},
    {143, "pictures/side-computer.png", 51, 51},
    {144, "pictures/side-computer-idle.png", 51, 51},
    {145, "pictures/side-player.png", 51, 51},
    {146, "pictures/side-player-idle.png", 51, 51},
    {147, "pictures/side-computer-to-move.png", 51, 51},
    {148, "pictures/side-player-to-move.png", 51, 51},
    {149, "pictures/stars-none.png", 51, 51},
    {150, "pictures/stars-bronze.png", 51, 51},
    {151, "pictures/stars-silver.png", 51, 51},
    {152, "pictures/stars-gold.png", 51, 51},
    {153, "pictures/stars-platinum.png", 51, 51},
    {154, "pictures/stars-not-rated.png", 51, 51},
    {155, "pictures/title-bar.png", 900, 41},
    {156, "pictures/title-bar-3d.png", 900, 41},
};

constexpr NamedPicture kNamed[] = {
    {"tile-below-band", "pictures/tile-below-band.png", 128, 128},
    {"tile-above-band", "pictures/tile-above-band.png", 128, 128},
    {"tile-band", "pictures/tile-band.png", 128, 768},
    {"tile-start-screen", "pictures/tile-start-screen.png", 128, 128},
    {"badge-dark", "pictures/badge-dark.png", 20, 20},
    {"count-light", "pictures/count-light.png", 20, 20},
    {"count-dark", "pictures/count-dark.png", 20, 20},
    {"background-settings", "windows/background-settings.png", 1024, 768},
    {"background-help", "windows/background-help.png", 1024, 768},
    {"background-statistics", "windows/background-statistics.png", 1024, 768},
    {"background-history", "windows/background-history.png", 1024, 768},
    {"background-players", "windows/background-players.png", 1024, 768},
    {"background-top20", "windows/background-top20.png", 1024, 768},
    {"background-music", "windows/background-music.png", 1024, 768},
    {"background-editor", "windows/background-editor.png", 1024, 768},
    {"background-update", "windows/background-update.png", 440, 240},
    {"background-send-data", "windows/background-send-data.png", 440, 240},
    {"background-reset-data", "windows/background-reset-data.png", 440, 240},
    {"background-welcome", "windows/background-welcome.png", 440, 240},
    {"title-settings", "windows/title-settings.png", 360, 48},
    {"title-statistics", "windows/title-statistics.png", 360, 48},
    {"title-history", "windows/title-history.png", 360, 48},
    {"title-players", "windows/title-players.png", 360, 48},
    {"title-top20", "windows/title-top20.png", 360, 48},
    {"title-update", "windows/title-update.png", 360, 48},
    {"title-send-data", "windows/title-send-data.png", 360, 48},
    {"title-reset-data", "windows/title-reset-data.png", 360, 48},
    {"title-welcome", "windows/title-welcome.png", 360, 48},
    {"title-help", "windows/title-help.png", 360, 48},
    {"title-music", "windows/title-music.png", 360, 48},
    {"title-editor", "windows/title-editor.png", 360, 48},
    {"help-icon", "windows/help-icon.png", 56, 56},
    {"how-to-play", "windows/how-to-play.png", 820, 440},
    {"notice-panel", "windows/notice-panel.png", 260, 56},
    {"slider-track", "windows/slider-track.png", 270, 24},
    {"slider-knob", "windows/slider-knob.png", 24, 24},
    {"editor-board", "windows/editor-board.png", 512, 384},
};

constexpr ButtonAsset kButtons[] = {
    // game screen
    {"menu", 50, 50},
    {"music", 50, 50},
    {"undo", 50, 50},
    {"stop", 50, 50},
    {"start", 60, 60},
    {"move", 50, 50},
    {"hint", 50, 50},
    {"end-game", 50, 50},
    {"minimize", 50, 50},
    {"exit", 50, 50},
    // message panel
    {"yes", 60, 60},
    {"no", 60, 60},
    // start screen
    {"intro-website", 56, 56},
    {"intro-players", 56, 56},
    {"intro-top20", 56, 56},
    {"intro-editor", 56, 56},
    {"intro-play", 106, 56},
    {"intro-statistics", 56, 56},
    {"intro-settings", 56, 56},
    {"intro-history", 56, 56},
    {"intro-help", 56, 56},
    {"intro-exit", 56, 56},
    // the other windows: close/OK, small option and labelled action buttons, dialog answers
    {"ok", 60, 60},
    {"option", 22, 22},
    {"action", 30, 30},
    {"dialog-yes", 50, 50},
    {"dialog-no", 50, 50},
    // music player
    {"music-play", 40, 40},
    {"music-stop", 40, 40},
    {"music-pause", 40, 40},
    {"music-add", 40, 40},
    {"music-delete", 40, 40},
    {"music-clear", 40, 40},
};

constexpr ClipAsset kClips[] = {
    {SoundClip::Click, "sounds/click.wav", 22050, 0.03},
    {SoundClip::ErrorBuzz, "sounds/refusal.wav", 22050, 0.12},
    {SoundClip::UpdateNotice, "sounds/update-notice.wav", 22050, 0.60},
    {SoundClip::CheckerToBar, "sounds/checker-bar.wav", 44100, 0.12},
    {SoundClip::CheckerColumn1, "sounds/checker-column-1.wav", 44100, 0.12},
    {SoundClip::CheckerColumn2, "sounds/checker-column-2.wav", 44100, 0.12},
    {SoundClip::CheckerColumn3, "sounds/checker-column-3.wav", 44100, 0.12},
    {SoundClip::CheckerColumn4, "sounds/checker-column-4.wav", 44100, 0.12},
    {SoundClip::CheckerColumn5, "sounds/checker-column-5.wav", 44100, 0.12},
    {SoundClip::CheckerColumn6, "sounds/checker-column-6.wav", 44100, 0.12},
    {SoundClip::PlayerDice, "sounds/dice-player.wav", 44100, 0.68},
    {SoundClip::ComputerDice, "sounds/dice-computer.wav", 44100, 0.68},
    {SoundClip::OpeningJingle, "sounds/opening-jingle.wav", 44100, 6.70},
    {SoundClip::VoiceGreeting, "sounds/voice-greeting.wav", 44100, 1.90},
    {SoundClip::VoiceFarewell, "sounds/voice-farewell.wav", 44100, 0.72},
    {SoundClip::VoiceExit, "sounds/voice-exit.wav", 44100, 0.58},
    {SoundClip::VoiceNewGame, "sounds/voice-new-game.wav", 44100, 0.67},
    {SoundClip::VoiceDouble, "sounds/voice-double.wav", 44100, 0.54},
    {SoundClip::VoiceBlackWins, "sounds/voice-black-wins.wav", 44100, 1.09},
    {SoundClip::VoiceWhiteWins, "sounds/voice-white-wins.wav", 44100, 0.86},
    {SoundClip::VoiceOne, "sounds/voice-one.wav", 44100, 0.47},
    {SoundClip::VoiceTwo, "sounds/voice-two.wav", 44100, 0.50},
    {SoundClip::VoiceThree, "sounds/voice-three.wav", 44100, 0.53},
    {SoundClip::VoiceFour, "sounds/voice-four.wav", 44100, 0.43},
    {SoundClip::VoiceFive, "sounds/voice-five.wav", 44100, 0.57},
    {SoundClip::VoiceSix, "sounds/voice-six.wav", 44100, 0.56},
    {SoundClip::VoiceMove, "sounds/voice-move.wav", 44100, 0.50},
    {SoundClip::VoiceUndo, "sounds/voice-undo.wav", 44100, 0.63},
    {SoundClip::VoiceStop, "sounds/voice-stop.wav", 44100, 0.78},
    {SoundClip::VoiceEndGame, "sounds/voice-end-game.wav", 44100, 1.15},
    {SoundClip::VoiceMenu, "sounds/voice-menu.wav", 44100, 0.78},
    {SoundClip::VoiceMusic, "sounds/voice-music.wav", 22050, 0.81},
    {SoundClip::VoiceSettings, "sounds/voice-settings.wav", 44100, 0.85},
    {SoundClip::VoiceEditor, "sounds/voice-editor.wav", 44100, 1.08},
    {SoundClip::VoicePlayBackgammon, "sounds/voice-play-backgammon.wav", 44100, 0.74},
    {SoundClip::VoiceWebsite, "sounds/voice-website.wav", 44100, 1.14},
    {SoundClip::VoiceTop20, "sounds/voice-top-20.wav", 44100, 1.06},
    {SoundClip::VoiceHelp, "sounds/voice-help.wav", 44100, 0.86},
    {SoundClip::VoicePlayers, "sounds/voice-players.wav", 44100, 0.72},
    {SoundClip::VoiceStatistics, "sounds/voice-statistics.wav", 44100, 1.00},
    {SoundClip::VoiceHistory, "sounds/voice-history.wav", 44100, 0.90},
};

template <typename T> const T* FindByName(std::span<const T> all, std::string_view name) {
    auto it = std::find_if(all.begin(), all.end(), [&](const T& e) { return e.name == name; });
    return it == all.end() ? nullptr : &*it;
}

std::string_view StateSuffix(GlyphState s) {
    switch (s) {
    case GlyphState::Normal:
        return "normal";
    case GlyphState::Hover:
        return "hover";
    case GlyphState::Pressed:
        return "pressed";
    case GlyphState::Disabled:
        return "disabled";
    }
    return "normal";
}

} // namespace

std::span<const PictureAsset> PictureAssets() {
    return kPictures;
}

const PictureAsset* FindPicture(int index) {
    auto it = std::find_if(std::begin(kPictures), std::end(kPictures),
                           [&](const PictureAsset& p) { return p.index == index; });
    return it == std::end(kPictures) ? nullptr : &*it;
}

std::span<const NamedPicture> NamedPictures() {
    return kNamed;
}
const NamedPicture* FindNamedPicture(std::string_view name) {
    return FindByName<NamedPicture>(kNamed, name);
}

std::span<const ButtonAsset> ButtonAssets() {
    return kButtons;
}
const ButtonAsset* FindButton(std::string_view name) {
    return FindByName<ButtonAsset>(kButtons, name);
}

std::string ButtonFile(std::string_view name, GlyphState state) {
    return "buttons/" + std::string(name) + "-" + std::string(StateSuffix(state)) + ".png";
}

std::span<const ClipAsset> ClipAssets() {
    return kClips;
}
const ClipAsset* FindClip(SoundClip clip) {
    auto it = std::find_if(std::begin(kClips), std::end(kClips),
                           [clip](const ClipAsset& c) { return c.clip == clip; });
    return it == std::end(kClips) ? nullptr : &*it;
}

namespace {
std::string_view Stem(std::string_view file) {
    return file.substr(0, file.rfind('.'));
}
} // namespace

bool IsLargePicture(int width, int height) {
    return width * height >= 800 * 475;
}

std::string DoubleSizeFile(std::string_view file, bool large) {
    return std::string(Stem(file)) + (large ? "@2x.jpg" : "@2x.png");
}

std::string DoubleSizeAlphaFile(std::string_view file) {
    return std::string(Stem(file)) + "@2x-alpha.png";
}

std::string AssetResourcePath(std::string_view file) {
    return ":/assets/" + std::string(file);
}

} // namespace dv
