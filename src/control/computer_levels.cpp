// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/computer_levels.h"

#include "records/rating.h"

namespace dv {

double ComputerRatingAt(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Beginner:
        return 1357.0;
    case ComputerLevel::Strong:
        return 2387.0; // bench/strength/level-ratings, as the README says
    case ComputerLevel::Master:
        return 2435.0;
    case ComputerLevel::Classic:
        break;
    }
    return ComputerRating;
}

TCubeSituation CubeSituationFor(const TMatchState& m, const TSettings& s, uint8_t side) {
    TCubeSituation c;
    c.Match = m.MatchInProgress != 0;
    const int own = static_cast<int>(side == PlayerSide ? m.PlayerScore : m.ComputerScore);
    const int other = static_cast<int>(side == PlayerSide ? m.ComputerScore : m.PlayerScore);
    c.Away = static_cast<int>(m.MatchLength) - own;
    c.OtherAway = static_cast<int>(m.MatchLength) - other;
    c.CrawfordRule = s.CrawfordRule != 0;
    if (c.Away == 1 || c.OtherAway == 1)
        c.Stage = c.CrawfordRule && m.CrawfordGame != 0 && m.CrawfordGame == m.GameNumber
                      ? MatchStage::CrawfordGame
                      : MatchStage::PostCrawford;
    c.CubeInUse = s.DoublingCube != 0 && c.Stage != MatchStage::CrawfordGame;
    c.Cube = m.CubeValue;
    c.Holder = m.CubeValue == 1      ? CubeHolder::Centred
               : m.CubeOwner == side ? CubeHolder::Side
                                     : CubeHolder::Other;
    c.Jacoby = s.DoublingCube != 0 && s.JacobyRule != 0;
    return c;
}

} // namespace dv
