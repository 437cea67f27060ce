// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "boards.h"
#include "buttons.h"
#include "how_to_play.h"
#include "pieces.h"
#include "plates.h"
#include "screens.h"

namespace ag {
namespace {

std::string Pic(const std::string& name) {
    return "pictures/" + name + ".png";
}
std::string Win(const std::string& name) {
    return "windows/" + name + ".png";
}

void AddBoards(PictureMakers& m) {
    const std::pair<const char*, BoardSkin> skins[] = {{"blue", BoardSkin::Blue},
                                                       {"red", BoardSkin::Red},
                                                       {"wood-1", BoardSkin::Wood1},
                                                       {"wood-2", BoardSkin::Wood2},
                                                       {"wood-3", BoardSkin::Wood3}};
    for (auto [name, skin] : skins) {
        m[Pic(std::string("board-") + name)] = [s = skin] { return FlatBoard(s); };
        m[Pic(std::string("board-") + name + "-3d")] = [s = skin] { return Board3D(s); };
    }
    m[Win("editor-board")] = [] { return EditorBoard(); };
}

void AddPieces(PictureMakers& m) {
    const std::pair<const char*, CheckerSet> sets[] = {{"new", CheckerSet::New},
                                                       {"classic", CheckerSet::Classic},
                                                       {"simple", CheckerSet::Simple},
                                                       {"modern", CheckerSet::Modern}};
    for (auto [name, set] : sets)
        for (bool light : {true, false}) {
            std::string tail = std::string(name) + (light ? "-light" : "-dark");
            m[Pic("checker-" + tail)] = [=] { return FlatChecker(set, light); };
            m[Pic("checker3d-" + tail)] = [=] { return Checker3D(set, light); };
            m[Pic("tray3d-" + tail)] = [=] { return TrayPiece3D(set, light); };
            m[Pic("tray-" + tail)] = [=] { return FlatTrayPiece(set, light); };
        }
    for (bool light : {true, false}) {
        std::string tone = light ? "light" : "dark";
        m[Pic("editor-checker-" + tone)] = [=] { return EditorChecker(light); };
        for (int v = 1; v <= 6; ++v) {
            m[Pic("die-" + tone + "-" + std::to_string(v))] = [=] { return FlatDie(v, light); };
            m[Pic("die3d-" + tone + "-" + std::to_string(v))] = [=] { return Die3D(v, light); };
        }
    }
    for (int v = 2; v <= 64; v *= 2) {
        m[Pic("cube-" + std::to_string(v))] = [=] { return FlatCube(v); };
        m[Pic("cube3d-" + std::to_string(v))] = [=] { return Cube3D(v); };
    }
}

void AddPlates(PictureMakers& m) {
    m[Pic("plate-player-pips")] = [] { return Plate(PlateKind::PlayerPips); };
    m[Pic("plate-computer-pips")] = [] { return Plate(PlateKind::ComputerPips); };
    m[Pic("plate-score")] = [] { return Plate(PlateKind::Score); };
    m[Pic("marker-dot")] = [] { return MarkerDot(); };
    m[Pic("badge")] = [] { return Badge(true); };
    m[Pic("badge-dark")] = [] { return Badge(false); };
    m[Pic("count-light")] = [] { return CountDisc(true); };
    m[Pic("count-dark")] = [] { return CountDisc(false); };
    m[Pic("status-plate")] = [] { return StatusPlate(); };
    m[Pic("message-panel")] = [] { return MessagePanel(); };
    m[Pic("title-bar")] = [] { return TitleBar(false); };
    m[Pic("title-bar-3d")] = [] { return TitleBar(true); };
    for (bool player : {true, false}) {
        std::string who = player ? "side-player" : "side-computer";
        m[Pic(who)] = [=] { return SideButton(player, SideState::Plain); };
        m[Pic(who + "-idle")] = [=] { return SideButton(player, SideState::Idle); };
        m[Pic(who + "-to-move")] = [=] { return SideButton(player, SideState::ToMove); };
    }
    const char* stars[] = {"none", "bronze", "silver", "gold", "platinum"};
    for (int s = 0; s < 5; ++s)
        m[Pic(std::string("stars-") + stars[s])] = [=] { return StarsPlate(s); };
    m[Pic("stars-not-rated")] = [] { return StarsPlate(-1); };
    const QColor copper(0xc2, 0x5c, 0x3a), green(0x3c, 0x8a, 0x52), blue(0x3a, 0x6a, 0xa8),
        amber(0xd0, 0x9a, 0x2a), red(0xb0, 0x32, 0x28), grey(0x6a, 0x66, 0x62);
    const std::tuple<const char*, Glyph, QColor> icons[] = {
        {"icon-play-to-end", Glyph::PlayToEnd, copper},
        {"icon-play-to-end-green", Glyph::PlayToEnd, green},
        {"icon-letter-a", Glyph::LetterA, blue},
        {"icon-letter-i", Glyph::LetterI, blue},
        {"icon-figure-2", Glyph::FigureTwo, copper},
        {"icon-exclamation", Glyph::Exclamation, red},
        {"icon-stop", Glyph::Square, red},
        {"icon-up", Glyph::UpTriangle, green},
        {"icon-question", Glyph::Question, amber},
        {"icon-clock", Glyph::Clock, grey},
        {"icon-check", Glyph::Check, green}};
    for (auto [name, glyph, colour] : icons)
        m[Pic(name)] = [=] { return PanelIcon(glyph, colour); };
}

void AddScreens(PictureMakers& m) {
    m[Pic("tile-below-band")] = [] { return BackgroundTile(Tile::BelowBand); };
    m[Pic("tile-above-band")] = [] { return BackgroundTile(Tile::AboveBand); };
    m[Pic("tile-band")] = [] { return BackgroundTile(Tile::Band); };
    m[Pic("tile-start-screen")] = [] { return BackgroundTile(Tile::StartScreen); };
    m[Pic("farewell-backdrop")] = [] { return FarewellBackdrop(); };
    m[Pic("start")] = [] { return StartPicture(); };
    m[Pic("farewell")] = [] { return FarewellPicture(); };
    struct WindowArt {
        const char* name;
        const char* title;
        Glyph glyph;
        int w, h;
    };
    const WindowArt windows[] = {
        {"settings", "Settings", Glyph::Gear, 1024, 768},
        {"statistics", "Statistics", Glyph::Bars, 1024, 768},
        {"history", "History", Glyph::Clock, 1024, 768},
        {"players", "Players", Glyph::People, 1024, 768},
        {"top20", "Top 20", Glyph::Star, 1024, 768},
        {"music", "Music player", Glyph::Note, 1024, 768},
        {"editor", "Position Editor", Glyph::Grid, 1024, 768},
        {"update", "Update info", Glyph::Globe, 440, 240},
        {"send-data", "Send data", Glyph::Arrow, 440, 240},
        {"reset-data", "Reset data", Glyph::Trash, 440, 240},
        {"welcome", "Welcome", Glyph::People, 440, 240},
    };
    uint32_t seed = 400;
    for (const WindowArt& w : windows) {
        m[Win(std::string("background-") + w.name)] = [=] {
            return WindowBackground(w.w, w.h, w.glyph, seed);
        };
        m[Win(std::string("title-") + w.name)] = [=] { return WindowTitle(w.title, w.glyph); };
        ++seed;
    }
    // The help window's own emblem: the manual's book (its title keeps the Help button's sign).
    m[Win("background-help")] = [seed] { return WindowBackground(1024, 768, Glyph::Book, seed); };
    m[Win("title-help")] = [] { return WindowTitle("Help", Glyph::Question); };
    m[Win("help-icon")] = [] { return HelpIcon(); };
    m[Win("how-to-play")] = [] { return HowToPlayPicture(); };
    m[Win("notice-panel")] = [] { return NoticePanel(); };
    m[Win("slider-track")] = [] { return SliderTrack(); };
    m[Win("slider-knob")] = [] { return SliderKnob(); };
}

void AddButtons(PictureMakers& m) {
    for (const dv::ButtonAsset& b : dv::ButtonAssets())
        for (dv::GlyphState s : dv::AllGlyphStates) {
            bool pill = b.width != b.height;
            m[dv::ButtonFile(b.name, s)] = [=] {
                return pill ? PillButton(b.width, b.height, s)
                            : RoundButton(b.width, b.height, ButtonGlyph(b.name), s);
            };
        }
}

} // namespace

PictureMakers AllPictureMakers() {
    PictureMakers m;
    AddBoards(m);
    AddPieces(m);
    AddPlates(m);
    AddScreens(m);
    AddButtons(m);
    return m;
}

} // namespace ag
