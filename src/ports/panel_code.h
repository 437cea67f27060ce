// SPDX-License-Identifier: GPL-3.0-or-later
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
    ResignDeclined = 17,      // the Computer declines the Player's resignation
    ComputerResigns = 18,     // the Computer offers to resign; yes accepts
    About = 20,
    Information = 21, // a score plate's information
    Concede = 77,     // concede the game and the match, or the match
    // The tutor: the Player's play, double, take or pass gives away too much; yes makes it
    // anyway, no takes it back.
    TutorPlay = 30,
    TutorDouble = 31,
    TutorTake = 32,
    TutorPass = 33,
};

// The panel's title; PanelTitle gives its text.
enum class PanelTitleKind : uint8_t {
    None = 0,
    Time = 1,
    Author = 2,
    Cube = 4,
    Error = 5,
    GameLoaded = 6,
    GameOver = 7, // with " - Gammon" or " - Backgammon" by the result
    Playing = 8,
    Resign = 15, // the Player chooses the resignation he offers
    RuleAlert = 9,
    PlayerInfo = 11,
    ComputerInfo = 12,
    MatchOver = 13, // with the new star
    MatchInfo = 14,
    Tutor = 16,
    Resignation = 17, // the Computer offers to resign, or declines the Player's offer
};

// The panel's buttons: none (it closes by itself), a single yes button used as OK, or yes and no.
enum class PanelButtons : uint8_t { None = 0, Ok = 1, YesNo = 2 };

// How a panel looks: its title, its buttons and its icon, and the words under its buttons when
// a check and a cross alone would not say what they do.
struct PanelLook {
    PanelCode Code = PanelCode::None;
    PanelTitleKind TitleKind = PanelTitleKind::None;
    PanelButtons Buttons = PanelButtons::None;
    uint8_t Icon = 0; // picture of the panel's icon, 0 none
    const char* YesCaption = "";
    const char* NoCaption = "";
};

namespace Panel {
inline constexpr PanelLook ResumeGame{PanelCode::ResumeGame, PanelTitleKind::GameLoaded,
                                      PanelButtons::Ok, 7};
inline constexpr PanelLook ResignBeforePosition{PanelCode::ResignBeforePosition,
                                                PanelTitleKind::Playing, PanelButtons::YesNo, 1};
inline constexpr PanelLook ResignBeforeNewGame{PanelCode::ResignBeforeNewGame,
                                               PanelTitleKind::Playing, PanelButtons::YesNo, 1};
inline constexpr PanelLook PlayAllDice{PanelCode::PlayAllDice, PanelTitleKind::RuleAlert,
                                       PanelButtons::Ok, 9};
inline constexpr PanelLook Time{PanelCode::Time, PanelTitleKind::Time, PanelButtons::Ok, 10};
inline constexpr PanelLook Resign{PanelCode::Resign, PanelTitleKind::Resign, PanelButtons::YesNo,
                                  1};
inline constexpr PanelLook ResignDeclined{PanelCode::ResignDeclined, PanelTitleKind::Resignation,
                                          PanelButtons::Ok, 1};
inline constexpr PanelLook ComputerResigns{PanelCode::ComputerResigns, PanelTitleKind::Resignation,
                                           PanelButtons::YesNo, 1};
inline constexpr PanelLook GameOver{PanelCode::GameOver, PanelTitleKind::GameOver, PanelButtons::Ok,
                                    6};
inline constexpr PanelLook MatchOver{PanelCode::GameOver, PanelTitleKind::MatchOver,
                                     PanelButtons::Ok, 6};
inline constexpr PanelLook PositionAfterMatch{PanelCode::PositionAfterMatch,
                                              PanelTitleKind::Playing, PanelButtons::Ok, 8};
inline constexpr PanelLook PlayerDoubles{PanelCode::PlayerDoubles, PanelTitleKind::Cube,
                                         PanelButtons::YesNo, 4};
inline constexpr PanelLook CrawfordNotice{PanelCode::CrawfordNotice, PanelTitleKind::RuleAlert,
                                          PanelButtons::Ok, 9};
inline constexpr PanelLook ComputerDoubles{PanelCode::ComputerDoubles, PanelTitleKind::Cube,
                                           PanelButtons::YesNo, 4};
inline constexpr PanelLook ReplayResult{PanelCode::ReplayNotice, PanelTitleKind::GameOver,
                                        PanelButtons::Ok, 6};
inline constexpr PanelLook ReplayDouble{PanelCode::ReplayNotice, PanelTitleKind::Cube,
                                        PanelButtons::None, 4}; // shown for a moment
inline constexpr PanelLook About{PanelCode::About, PanelTitleKind::Author, PanelButtons::Ok, 2};
inline constexpr PanelLook MatchInfo{PanelCode::Information, PanelTitleKind::MatchInfo,
                                     PanelButtons::Ok, 12};
inline constexpr PanelLook ComputerInfo{PanelCode::Information, PanelTitleKind::ComputerInfo,
                                        PanelButtons::Ok, 12};
inline constexpr PanelLook PlayerInfo{PanelCode::Information, PanelTitleKind::PlayerInfo,
                                      PanelButtons::Ok, 12};
inline constexpr PanelLook Concede{PanelCode::Concede, PanelTitleKind::Playing, PanelButtons::YesNo,
                                   8};
inline constexpr PanelLook TutorPlay{
    PanelCode::TutorPlay, PanelTitleKind::Tutor, PanelButtons::YesNo, 5, "Play it", "Take back"};
inline constexpr PanelLook TutorDouble{
    PanelCode::TutorDouble, PanelTitleKind::Tutor, PanelButtons::YesNo, 4, "Double", "Take back"};
inline constexpr PanelLook TutorTake{
    PanelCode::TutorTake, PanelTitleKind::Tutor, PanelButtons::YesNo, 4, "Take", "Take back"};
inline constexpr PanelLook TutorPass{
    PanelCode::TutorPass, PanelTitleKind::Tutor, PanelButtons::YesNo, 4, "Pass", "Take back"};
} // namespace Panel

} // namespace dv
