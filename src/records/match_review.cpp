// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/match_review.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "ai/cube_theory.h"
#include "ai/hint_ranking.h"
#include "ai/play_outcomes.h"
#include "engine/play_walk.h"

namespace dv {

ErrorSize ErrorSizeOf(float loss) {
    if (loss >= BlunderLoss) return ErrorSize::Blunder;
    if (loss >= ErrorLoss) return ErrorSize::Error;
    if (loss >= DoubtfulLoss) return ErrorSize::Doubtful;
    return ErrorSize::None;
}

const char* ErrorSizeName(ErrorSize size) {
    switch (size) {
    case ErrorSize::Doubtful:
        return "doubtful";
    case ErrorSize::Error:
        return "error";
    case ErrorSize::Blunder:
        return "blunder";
    case ErrorSize::None:
        break;
    }
    return "";
}

namespace {

// The game as side saw it with the cube as given.
TCubeSituation SituationOf(const TRecordedMatch& m, const TRecordedGame& g,
                           const TRecordedCube& cube, bool player) {
    TCubeSituation s;
    s.Match = m.MatchLength > 0;
    const int length = static_cast<int>(m.MatchLength);
    s.Away = length - (player ? g.PlayerScore : g.ComputerScore);
    s.OtherAway = length - (player ? g.ComputerScore : g.PlayerScore);
    s.CrawfordRule = m.CrawfordRule;
    if (s.Match && (s.Away == 1 || s.OtherAway == 1))
        s.Stage =
            g.Crawford && m.CrawfordRule ? MatchStage::CrawfordGame : MatchStage::PostCrawford;
    s.CubeInUse = m.CubeInUse && s.Stage != MatchStage::CrawfordGame;
    s.Jacoby = m.CubeInUse && m.JacobyRule;
    s.Cube = cube.Value;
    s.Holder = cube.Value == 1             ? CubeHolder::Centred
               : cube.PlayerOwns == player ? CubeHolder::Side
                                           : CubeHolder::Other;
    return s;
}

// The verdict on the roller's cube before his roll on position, by the level's chances.
TCubeVerdict VerdictOn(NeuralComputer& judge, ComputerLevel level, PlayList& plays,
                       const TBoardState& position, bool roller, const TCubeSituation& s) {
    return CubeVerdictFor(
        judge.CubeChancesOnRoll(plays, position, roller ? PlayerSide : ComputerSide, level), s);
}

TReviewedCube CubeReviewOf(const TCubeVerdict& f, CubeAction action, CubeAction best) {
    TReviewedCube c;
    c.Action = action;
    c.Best = best;
    c.NoDouble = f.NoDouble;
    c.DoubleTake = f.DoubleTake;
    c.DoublePass = f.DoublePass;
    c.Loss = std::max(0.0f, static_cast<float>(f.LossOf(action)));
    c.Size = ErrorSizeOf(c.Loss);
    return c;
}

void CountCube(TSideReview& side, const TReviewedCube& c) {
    ++side.CubeDecisions;
    side.CubeLoss += c.Loss;
    side.CubeDoubtful += c.Size == ErrorSize::Doubtful;
    side.CubeErrors += c.Size == ErrorSize::Error;
    side.CubeBlunders += c.Size == ErrorSize::Blunder;
}

void Count(TSideReview& side, const TReviewedPlay& p) {
    ++side.Moves;
    if (p.Choices < 2) return;
    ++side.Unforced;
    side.TotalLoss += p.Loss;
    side.Doubtful += p.Size == ErrorSize::Doubtful;
    side.Errors += p.Size == ErrorSize::Error;
    side.Blunders += p.Size == ErrorSize::Blunder;
}

} // namespace

TMatchReview ReviewMatch(NeuralComputer& judge, ComputerLevel level, const TRecordedMatch& match,
                         const std::function<void(int, int)>& progress) {
    TMatchReview review;
    review.PlayerName = match.PlayerName;
    review.MatchLength = match.MatchLength;
    review.Games = static_cast<int>(match.Games.size());
    int total = 0, done = 0;
    for (const TRecordedGame& g : match.Games)
        total += static_cast<int>(g.Turns.size() + g.Doubles.size());
    auto plays = std::make_unique<PlayList>();
    auto outcomes = std::make_unique<PlayOutcomes>();
    std::vector<THintPlay> ranked;
    for (std::size_t game = 0; game < match.Games.size(); ++game) {
        const TRecordedGame& g = match.Games[game];
        const int gameNumber = static_cast<int>(game) + 1;
        review.CubeActions += static_cast<int>(g.Doubles.size());
        const auto keep = [&](TReviewedCube c, bool decider, bool roller, int line, int order,
                              const TBoardState& position, const TRecordedCube& cube) {
            c.Game = gameNumber;
            c.Line = line;
            c.Order = order;
            c.Player = decider;
            c.Roller = roller;
            c.Position = position;
            c.Cube = cube;
            CountCube(decider ? review.Player : review.Computer, c);
            review.Cubes.push_back(c);
        };
        for (const TRecordedDouble& d : g.Doubles) {
            const TCubeVerdict f = VerdictOn(judge, level, *plays, d.Position, d.Player,
                                             SituationOf(match, g, d.Before, d.Player));
            const CubeAction doubled = f.Double() ? CubeAction::Double : CubeAction::NoDouble;
            keep(CubeReviewOf(f, CubeAction::Double, doubled), d.Player, d.Player, d.Line, d.Order,
                 d.Position, d.Before);
            if (d.AnswerLine != 0) {
                const CubeAction answer = f.Take() ? CubeAction::Take : CubeAction::Pass;
                keep(CubeReviewOf(f, d.Taken ? CubeAction::Take : CubeAction::Pass, answer),
                     !d.Player, d.Player, d.AnswerLine, d.Order, d.Position, d.Before);
            }
            if (progress) progress(++done, total);
        }
        for (std::size_t t = 0; t < g.Turns.size(); ++t) {
            const TRecordedTurn& turn = g.Turns[t];
            const TCubeSituation s = SituationOf(match, g, turn.Cube, turn.Player);
            if (!turn.First && !turn.Doubled && SideMayDouble(s)) {
                const TCubeVerdict f = VerdictOn(judge, level, *plays, turn.Before, turn.Player, s);
                const bool close =
                    f.LossOf(CubeAction::NoDouble) > 0 || f.LossOf(CubeAction::Double) < ErrorLoss;
                if (close)
                    keep(CubeReviewOf(f, CubeAction::NoDouble,
                                      f.Double() ? CubeAction::Double : CubeAction::NoDouble),
                         turn.Player, turn.Player, turn.Line, turn.Order, turn.Before, turn.Cube);
            }
            outcomes->Generate(*plays, turn.Before, turn.Dice1, turn.Dice2, turn.Player);
            int found = 0; // the play made, among the outcomes
            while (found + 1 < outcomes->Count() &&
                   !SamePosition((*outcomes)[found].Board, turn.After))
                ++found;
            RankPlays(judge, *plays, *outcomes, turn.Player ? PlayerSide : ComputerSide, s, level,
                      ranked, found);
            std::size_t made = 0;
            while (made + 1 < ranked.size() && ranked[made].FoundAt != found)
                ++made;
            TReviewedPlay p;
            p.Game = gameNumber;
            p.Turn = static_cast<int>(t) + 1;
            p.Line = turn.Line;
            p.Order = turn.Order;
            p.Player = turn.Player;
            p.Dice1 = turn.Dice1;
            p.Dice2 = turn.Dice2;
            p.Before = turn.Before;
            p.PlayedAfter = ranked[made].After;
            p.BestAfter = ranked.front().After;
            p.Played = PlayNotation(turn.Before, ranked[made].Play, turn.Player);
            p.Best = PlayNotation(turn.Before, ranked.front().Play, turn.Player);
            p.PlayedEquity = ranked[made].Equity;
            p.BestEquity = ranked.front().Equity;
            p.Loss = -ranked[made].Difference;
            p.Choices = static_cast<int>(ranked.size());
            p.Rank = static_cast<int>(made) + 1;
            p.Size = p.Choices > 1 ? ErrorSizeOf(p.Loss) : ErrorSize::None;
            Count(turn.Player ? review.Player : review.Computer, p);
            review.Plays.push_back(std::move(p));
            if (progress) progress(++done, total);
        }
    }
    // The decisions of each game in the order they were made.
    std::stable_sort(review.Cubes.begin(), review.Cubes.end(),
                     [](const TReviewedCube& a, const TReviewedCube& b) {
                         return std::tie(a.Game, a.Order) < std::tie(b.Game, b.Order);
                     });
    return review;
}

std::vector<TReviewStep> ReviewSteps(const TMatchReview& r) {
    // (game, order, kind): a cube decision before the roll of its order, a play after.
    std::vector<std::tuple<int, int, int, TReviewStep>> keyed;
    for (std::size_t i = 0; i < r.Cubes.size(); ++i) {
        const TReviewedCube& c = r.Cubes[i];
        keyed.push_back({c.Game,
                         c.Order,
                         c.Action == CubeAction::Take || c.Action == CubeAction::Pass,
                         {true, static_cast<int>(i)}});
    }
    for (std::size_t i = 0; i < r.Plays.size(); ++i)
        keyed.push_back({r.Plays[i].Game, r.Plays[i].Order, 2, {false, static_cast<int>(i)}});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    });
    std::vector<TReviewStep> steps;
    for (const auto& k : keyed)
        steps.push_back(std::get<3>(k));
    return steps;
}

} // namespace dv
