// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every user option, declared once, in the order of the settings screen (its left column top
// to bottom, then the right one, then the options of the next page and those without a
// control). OPTION(Name, default, description...) is a one-byte option; MATCH_LENGTH(Name,
// description...) the match length, which lives in TMatchState. The description is the
// option's entry in the option table (control/settings_options.h): its name on the screen, the
// labels of its values, its place on the screen, where it is stored, what "Load default values"
// does with it, whether it is locked during a match, and how it is tied to the other options.
//
// From this list come TSettings' fields with their defaults (model/settings.h), the names of
// SettingsOption and the option table (control/settings_options.h), and from the table the
// settings file, the options file, the cycling, the clicks and the settings screen. Adding an
// option is a line here (and a set of value labels in settings_options.cpp when no set fits);
// then read the field where the option takes effect.

// clang-format off
#define DV_USER_OPTIONS(OPTION, MATCH_LENGTH)                                                      \
    /* 0 instant, 1 fast, 2 medium, 3 slow */                                                      \
    OPTION(CheckerSpeed, 2, .Name = "Checker speed", .Labels = Speeds, .Place = Left(0),           \
           .Store = At(1), .RepairOutOfRange = true)                                               \
    /* 0 curved, 1 linear */                                                                       \
    OPTION(LinearMovement, 0, .Name = "Checker movement", .Labels = Movements, .Place = Left(1),   \
           .Store = At(25))                                                                        \
    /* 0 new, 1 classic, 2 simple, 3 modern */                                                     \
    OPTION(CheckerType, 0, .Name = "Checker type", .Labels = CheckerTypes, .Place = Left(2),       \
           .Store = At(13), .RepairOutOfRange = true)                                              \
    OPTION(CheckerInversion, 0, .Name = "Checker inversion", .Labels = OnOff, .Place = Left(3),    \
           .Store = At(24))                                                                        \
    OPTION(DiceAnimation, 1, .Name = "Dice animation", .Labels = OnOff, .Place = Left(4),          \
           .Store = At(2))                                                                         \
    /* 0 internal, 1 remote random-number service, 2 external */                                   \
    OPTION(DiceGenerator, 0, .Name = "Dice generator", .Labels = DiceGenerators,                   \
           .Place = Left(5), .Store = At(4), .RepairOutOfRange = true)                             \
    /* 0 nothing, 1 dots, 2 numbers */                                                             \
    OPTION(BarDisplay, 1, .Name = "Bar display", .Labels = BarDisplays, .Place = Left(6),          \
           .Store = At(3))                                                                         \
    /* 0 roll dice, 1 alternate */                                                                 \
    OPTION(AlternateFirstMove, 0, .Name = "First move", .Labels = FirstMoves, .Place = Left(7),    \
           .Store = At(10))                                                                        \
    /* 0 left die, 1 biggest die */                                                                \
    OPTION(LeftButtonBiggestDie, 1, .Name = "Left mouse button", .Labels = LeftButtons,            \
           .Place = Left(8), .Store = At(11))                                                      \
    /* 0..9; odd values flat boards, even values 3D boards */                                      \
    OPTION(Board, 5, .Name = "Select board", .Labels = Boards, .Place = Left(9), .Store = At(12),  \
           .RepairOutOfRange = true)                                                               \
    OPTION(RatedMatches, 1, .Name = "Rated matches", .Labels = OnOff, .Place = Left(10),           \
           .Store = At(26), .LockedDuringMatch = true)                                             \
    OPTION(AutoPassTurn, 1, .Name = "Auto pass turn", .Labels = OnOff, .Place = Left(11),          \
           .Store = At(27), .ForgetsPassedTurn = true)                                             \
    OPTION(ForcedMoves, 1, .Name = "Forced moves", .Labels = OnOff, .Place = Left(12),             \
           .Store = At(28))                                                                        \
                                                                                                   \
    OPTION(DoublingCube, 1, .Name = "Doubling cube", .Labels = OnOff, .Place = Right(0),           \
           .Store = At(5), .LockedDuringMatch = true, .Copy = &T::SavedDoublingCube)               \
    OPTION(CrawfordRule, 1, .Name = "Crawford rule", .Labels = OnOff, .Place = Right(1),           \
           .Store = At(14), .LockedDuringMatch = true, .Needs = O::DoublingCube,                   \
           .Copy = &T::SavedCrawfordRule)                                                          \
    OPTION(JacobyRule, 0, .Name = "Jacoby rule", .Labels = OnOff, .Place = Right(2),               \
           .Store = At(15), .LockedDuringMatch = true, .Needs = O::DoublingCube)                   \
    /* four bytes */                                                                               \
    MATCH_LENGTH(MatchLength, .Name = "Match length", .Place = Right(3), .Store = At(6),           \
                 .LockedDuringMatch = true)                                                        \
    OPTION(ShowScoreBar, 1, .Name = "Show score bar", .Labels = OnOff, .Place = Right(4),          \
           .Store = At(20))                                                                        \
    OPTION(SoundFx, 1, .Name = "Sound FX", .Labels = OnOff, .Place = Right(5), .Store = At(18))    \
    OPTION(VoiceAlerts, 1, .Name = "Voice alerts", .Labels = OnOff, .Place = Right(6),             \
           .Store = At(19))                                                                        \
    OPTION(SayPlayerDice, 1, .Name = "Say player dice", .Labels = OnOff, .Place = Right(7),        \
           .Store = At(22), .Reset = OptionReset::Off, .Needs = O::VoiceAlerts)                    \
    OPTION(GameAutostart, 0, .Name = "Game autostart", .Labels = OnOff, .Place = Right(8),         \
           .Store = At(23))                                                                        \
    /* 0 mouse click, 1 automatic */                                                               \
    OPTION(AutomaticPlayerDice, 0, .Name = "Player dice", .Labels = PlayerDice,                    \
           .Place = Right(9), .Store = At(16), .LockedDuringMatch = true,                          \
           .GivesWayTo = O::DoublingCube)                                                          \
    OPTION(LogFile, 0, .Name = "Log file", .Labels = OnOff, .Place = Right(10), .Store = At(17))   \
    /* 0 full screen, 1 a movable window */                                                        \
    OPTION(Windowed, 0, .Name = "Full screen", .Labels = FullScreen, .Place = Right(11),           \
           .Store = At(21))                                                                        \
    OPTION(FlipSides, 0, .Name = "Flip sides", .Labels = OnOff, .Place = Right(12),                \
           .Store = At(0))                                                                         \
                                                                                                   \
    /* key 3 of the main screen; no control on the settings screen */                              \
    OPTION(ShowTitleBar, 1, .Name = "", .Labels = OnOff, .Store = At(29),                          \
           .Reset = OptionReset::Keep)                                                             \
                                                                                                   \
    /* the dice of a match from a seed committed to */                                             \
    OPTION(VerifiableDice, 0, .Name = "Verifiable dice", .Labels = OnOff,                          \
           .Place = NextPage(0, 1), .Store = Key("verifiable_dice"), .LockedDuringMatch = true)    \
    /* a first click lifts a checker and marks where it can go, a second click places it */        \
    /* (besides the click that moves by the biggest or the chosen die) */                          \
    OPTION(PickAndPlace, 0, .Name = "Click checker, then point", .Labels = OnOff,                  \
           .Place = NextPage(1, 0), .Store = Key("pick_and_place"))                                \
    /* 0 Beginner, 1 Classic, 2 Strong, 3 Master */                                                \
    OPTION(ComputerLevel, 1, .Name = "Computer", .Labels = ComputerLevelNames,                     \
           .Place = NextPage(0, 0), .Store = Key("computer"), .LockedDuringMatch = true,           \
           .RepairOutOfRange = true)                                                               \
    /* a replay's pace: 0 slow, 1 normal, 2 fast, 3 very fast; changed by the replay's */          \
    /* speed buttons and keys */                                                                   \
    OPTION(ReplaySpeed, 1, .Name = "", .Labels = ReplaySpeeds, .Store = Key("replay_speed"),       \
           .Reset = OptionReset::Keep, .RepairOutOfRange = true)                                   \
    /* the main screen shows who leads the race by how many pips and the match score as */        \
    /* N-away */                                                                                   \
    OPTION(PipsAndAwayScore, 0, .Name = "Pip lead, N-away score", .Labels = OnOff,                 \
           .Place = NextPage(1, 1), .Store = Key("pips_and_away"))                                 \
    /* before the Player's play or cube action that gives away at least this much the game */     \
    /* says so and offers to take it back: 0 off, 1 blunders, 2 errors and blunders, 3 */          \
    /* doubtful too */                                                                             \
    OPTION(Tutor, 0, .Name = "Tutor", .Labels = TutorLevels, .Place = NextPage(0, 2),              \
           .Store = Key("tutor"), .RepairOutOfRange = true)
// clang-format on
