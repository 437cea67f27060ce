// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/judgement_report.h"

#include "ai/cube_decisions.h"
#include "ai/play_choice.h"
#include "ai/race_odds.h"
#include "control/computer_levels.h"

namespace dv {

namespace {

const char* Bool(bool b) {
    return b ? "true" : "false";
}

std::string OddsJson(const TRaceOdds& o) {
    return JsonObject()
        .Raw("pw", JsonNumber(o.PlayerWinChance))
        .Raw("cw", JsonNumber(o.ComputerWinChance))
        .Raw("pg", JsonNumber(o.PlayerGammonChance))
        .Raw("cg", JsonNumber(o.ComputerGammonChance))
        .Raw("pb", JsonNumber(o.PlayerBackgammonChance))
        .Raw("cb", JsonNumber(o.ComputerBackgammonChance))
        .Raw("pmo", JsonNumber(o.PlayerMatchOdds))
        .Raw("cmo", JsonNumber(o.ComputerMatchOdds))
        .Raw("pge", JsonNumber(o.PlayerGameEquity))
        .Raw("cge", JsonNumber(o.ComputerGameEquity))
        .Raw("pce", JsonNumber(o.PlayerCubeEquity))
        .Raw("cce", JsonNumber(o.ComputerCubeEquity))
        .Str();
}

// The match and the options as the line gives them, for the neural levels' cube.
TMatchState MatchStateOf(const AnalysisInput& in) {
    TMatchState m;
    m.MatchLength = static_cast<uint32_t>(in.MatchLength);
    m.PlayerScore = static_cast<uint32_t>(in.PlayerScore);
    m.ComputerScore = static_cast<uint32_t>(in.ComputerScore);
    m.GameNumber = 1;
    m.CubeValue = in.Snap.CubeValue;
    m.CubeOwner = in.Snap.CubeOwner;
    m.PlayerTurn = in.Snap.PlayerTurn;
    m.MatchInProgress = in.InMatch ? 1 : 0;
    return m;
}

TSettings SettingsOf(const AnalysisInput& in) {
    TSettings s;
    s.DoublingCube = in.Snap.DoublingCube;
    s.JacobyRule = in.Jacoby ? 1 : 0;
    return s;
}

} // namespace

std::string ChancesJson(const TGameChances& c) {
    return JsonObject()
        .Raw("win", JsonNumber(c.Win))
        .Raw("winGammon", JsonNumber(c.WinGammon))
        .Raw("winBackgammon", JsonNumber(c.WinBackgammon))
        .Raw("loseGammon", JsonNumber(c.LoseGammon))
        .Raw("loseBackgammon", JsonNumber(c.LoseBackgammon))
        .Str();
}

TMatchContext MatchContextOf(const AnalysisInput& in) {
    TMatchContext m;
    m.MatchLength = in.MatchLength;
    m.PlayerScore = in.PlayerScore;
    m.ComputerScore = in.ComputerScore;
    m.CubeValue = in.Snap.CubeValue;
    m.CubeOwner = in.Snap.CubeOwner;
    m.DoublingCube = in.Snap.DoublingCube != 0;
    m.JacobyRule = in.Jacoby;
    m.MatchInProgress = in.InMatch;
    return m;
}

TPlay ChoiceFor(const AnalysisInput& in, PlayList& list) {
    const Random100 noBook = [] { return 0; }; // no roll counts as a first roll here
    const TMatchContext m = MatchContextOf(in);
    return in.PlayerToMove() ? ChoosePlayerPlay(list, in.Snap, m, {}, noBook)
                             : ChooseComputerPlay(list, in.Snap, m, {}, noBook);
}

void AddJudgement(JsonObject& report, const AnalysisInput& in, PlayList& list) {
    const TPlay choice = ChoiceFor(in, list);
    report.Text("choice", PlayIsEmpty(choice) ? std::string() : FormatPlayPairs(choice));

    TRaceOdds odds;
    MainBoardRaceOdds(in.Board, MatchContextOf(in), odds);
    report.Raw("odds", OddsJson(odds));

    TCubeEstimate e;
    const bool offers = ComputerOffersDouble(in.Board, e);
    report.Raw("double", JsonObject()
                             .Raw("win", JsonNumber(e.CubeWinChance))
                             .Raw("gammon", JsonNumber(e.CubeGammonChance))
                             .Raw("offers", Bool(offers))
                             .Str());
    const bool takes = ComputerTakes(in.Board, e);
    report.Raw(
        "take",
        JsonObject().Raw("win", JsonNumber(e.CubeWinChance)).Raw("takes", Bool(takes)).Str());
}

void AddJudgement(JsonObject& report, const AnalysisInput& in, PlayList& list,
                  const NeuralJudge& judge) {
    const TMatchState m = MatchStateOf(in);
    const TSettings s = SettingsOf(in);
    const uint8_t mover = in.PlayerToMove() ? PlayerSide : ComputerSide;
    NeuralComputer& c = judge.Computer;
    report.Text("level", std::string(ComputerLevelName(judge.Level)));
    const TPlay choice = c.ChoosePlay(list, in.Board, in.Board.Dice1, in.Board.Dice2, mover,
                                      CubeSituationFor(m, s, mover), judge.Level);
    report.Text("choice", PlayIsEmpty(choice) ? std::string() : FormatPlayPairs(choice));

    TRaceOdds odds;
    MainBoardRaceOdds(in.Board, MatchContextOf(in), odds);
    report.Raw("odds", OddsJson(odds));
    report.Raw("chances", ChancesJson(c.ChancesOnRoll(list, in.Board, mover, judge.Level)));

    const TCubeSituation computer = CubeSituationFor(m, s, ComputerSide);
    const TCubeDecision d =
        DecideDouble(c.CubeChancesOnRoll(list, in.Board, ComputerSide, judge.Level), computer);
    report.Raw("double", JsonObject()
                             .Raw("offers", Bool(c.Doubles(list, in.Board, ComputerSide, computer,
                                                           judge.Level)))
                             .Raw("noDouble", JsonNumber(d.NoDouble))
                             .Raw("doubleTake", JsonNumber(d.DoubleTake))
                             .Raw("doublePass", JsonNumber(d.DoublePass))
                             .Str());
    report.Raw("take",
               JsonObject()
                   .Raw("takes", Bool(c.Takes(list, in.Board, ComputerSide, computer, judge.Level)))
                   .Str());
}

} // namespace dv
