#pragma once
// Which message panel is open, and how each panel looks. The panel's two buttons act by its
// code; the numbers are the codes the game has always used.
#include <cstdint>

namespace dv {

enum class PanelCode : uint8_t {
    None = 0,
    ResumeGame = 1,           // "Resuming your last game"; yes plays on
    ResignBeforePosition = 2, // resign the game to load a position
    ResignBeforeNewGame = 3,  // resign the game to start a new one
    PlayAllDice = 4,          // the rule alert: play all the dice or the higher one
    Time = 5,                 // the clock and the game's and match's times
    Resign = 7,               // "Do you want to resign?"
    GameOver = 8,             // the result of a game, or of the match
    PositionAfterMatch = 9,   // a position loads only between matches
    PlayerDoubles = 10,       // the Player offers the cube
    CrawfordNotice = 11,      // no double in the Crawford game
    ComputerDoubles = 12,     // the Computer offers the cube
    ReplayNotice = 16,        // a replayed double or result
    About = 20,
    Information = 21, // a score plate's information
    Concede = 77,     // concede the game and the match, or the match
};

// How a panel looks: its title, its buttons and its icon.
struct PanelLook {
    PanelCode Code = PanelCode::None;
    uint8_t TitleKind = 0; // 1 Time ... 14 Match info (see PanelTitle)
    uint8_t Buttons = 0;   // 0 none, 1 a single yes button used as OK, 2 yes and no
    uint8_t Icon = 0;      // picture of the panel's icon, 0 none
};

namespace Panel {
inline constexpr PanelLook ResumeGame{PanelCode::ResumeGame, 6, 1, 7};
inline constexpr PanelLook ResignBeforePosition{PanelCode::ResignBeforePosition, 8, 2, 1};
inline constexpr PanelLook ResignBeforeNewGame{PanelCode::ResignBeforeNewGame, 8, 2, 1};
inline constexpr PanelLook PlayAllDice{PanelCode::PlayAllDice, 9, 1, 9};
inline constexpr PanelLook Time{PanelCode::Time, 1, 1, 10};
inline constexpr PanelLook Resign{PanelCode::Resign, 8, 2, 1};
inline constexpr PanelLook GameOver{PanelCode::GameOver, 7, 1, 6};
inline constexpr PanelLook MatchOver{PanelCode::GameOver, 13, 1, 6};
inline constexpr PanelLook PositionAfterMatch{PanelCode::PositionAfterMatch, 8, 1, 8};
inline constexpr PanelLook PlayerDoubles{PanelCode::PlayerDoubles, 4, 2, 4};
inline constexpr PanelLook CrawfordNotice{PanelCode::CrawfordNotice, 9, 1, 9};
inline constexpr PanelLook ComputerDoubles{PanelCode::ComputerDoubles, 4, 2, 4};
inline constexpr PanelLook ReplayResult{PanelCode::ReplayNotice, 7, 1, 6};
inline constexpr PanelLook ReplayDouble{PanelCode::ReplayNotice, 4, 0, 4}; // shown for a moment
inline constexpr PanelLook About{PanelCode::About, 2, 1, 2};
inline constexpr PanelLook MatchInfo{PanelCode::Information, 14, 1, 12};
inline constexpr PanelLook ComputerInfo{PanelCode::Information, 12, 1, 12};
inline constexpr PanelLook PlayerInfo{PanelCode::Information, 11, 1, 12};
inline constexpr PanelLook Concede{PanelCode::Concede, 8, 2, 8};
} // namespace Panel

} // namespace dv
