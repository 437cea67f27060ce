// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where every picture and sound clip of the game lives. The picture list is addressed by index
// (the roles of the board drawing), the other pictures and the clips by name; each entry names
// its file under assets/ (compiled in as a Qt resource) and the size or format it must have.
// The asset generator (tools/assetgen) writes exactly these files.
#include <span>
#include <string>
#include <string_view>

#include "ports/sound_clip.h"

namespace dv {

// Number of slots in the picture list; colour-variant slots hold no picture.
inline constexpr int PictureListSize = 157;

struct PictureAsset {
    int index;             // slot in the picture list
    std::string_view file; // path under assets/, e.g. "pictures/board-wood-2.png"
    int width;
    int height;
};

// Pictures outside the list: background tiles, window backgrounds and titles, the editor board.
struct NamedPicture {
    std::string_view name; // e.g. "tile-below-band", "background-settings", "editor-board"
    std::string_view file;
    int width;
    int height;
};

// A round image button with four glyph states, each a picture of the button's size.
enum class GlyphState { Normal, Hover, Pressed, Disabled };
inline constexpr GlyphState AllGlyphStates[] = {GlyphState::Normal, GlyphState::Hover,
                                                GlyphState::Pressed, GlyphState::Disabled};

struct ButtonAsset {
    std::string_view name; // e.g. "menu", "intro-play", "ok"
    int width;
    int height;
};

// A sound clip: 16-bit stereo PCM WAV at `rate`, about `seconds` long.
struct ClipAsset {
    SoundClip clip;
    std::string_view file;
    int rate;
    double seconds;
};

std::span<const PictureAsset> PictureAssets();
const PictureAsset* FindPicture(int index); // nullptr for an empty slot or out of range

std::span<const NamedPicture> NamedPictures();
const NamedPicture* FindNamedPicture(std::string_view name);

std::span<const ButtonAsset> ButtonAssets();
const ButtonAsset* FindButton(std::string_view name);
std::string ButtonFile(std::string_view name, GlyphState state); // "buttons/menu-hover.png"

std::span<const ClipAsset> ClipAssets();
const ClipAsset* FindClip(SoundClip clip); // nullptr for a clip without a recording

// The same picture painted at twice its size, for screens with two device pixels per pixel. A
// small picture is one PNG ("pictures/cube-2.png" -> "pictures/cube-2@2x.png"). A large one
// (a board, a window background: wood and grain, which PNG keeps poorly) is a JPEG of its
// colours ("pictures/board-red@2x.jpg") and, where it has transparent parts, a grey PNG of its
// alpha channel ("pictures/board-red@2x-alpha.png").
bool IsLargePicture(int width, int height);
std::string DoubleSizeFile(std::string_view file, bool large);
std::string DoubleSizeAlphaFile(std::string_view file);

// The sizes of the window icon in the resources, each as "icons/<size>.png".
inline constexpr int WindowIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The Qt resource path of a file under assets/: ":/assets/" + file.
std::string AssetResourcePath(std::string_view file);

} // namespace dv
