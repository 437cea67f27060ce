// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match equity table of the neural levels, computed by the program itself: the chance of
// winning a match from a score, every game begun even and ending in a gammon at the rate the
// neural levels' own games do (backgammons left out), played with the cube as the neural levels
// play it (the cube theory's cubeful equity of an even game at that score, which reads the table at
// the lower scores a game can leave); the Crawford game without the cube, and after it the trailer
// doubling at once, so that each of his wins counts twice.
#include <array>

namespace dv {

inline constexpr int MatchEquityMaxAway = 64;
// The share of games that end in a gammon or a backgammon when the Strong level plays itself
// without the cube: 92 of 326 games of 25-point matches (dorvanta-cli duel strong
// strong --cube 0 --length 25 --matches 10 --seed 7).
inline constexpr double MatchEquityGammonRate = 0.28;

// How the next game of a match is played.
enum class MatchStage {
    Normal,       // both sides need 2 or more points, or the Crawford rule is off
    CrawfordGame, // one side needs 1 point: no cube this game
    PostCrawford, // one side needs 1 point and the Crawford game was played
};

class MatchEquityTable {
  public:
    // Builds the whole table, lowest scores first.
    MatchEquityTable();

    // The chance that the side needing `away` points wins the match against a side needing
    // `otherAway`, before a game of the given stage (1 when away <= 0, 0 when otherAway <= 0).
    double Equity(int away, int otherAway, MatchStage stage) const;

    // The chance after a game that left the sides needing away and otherAway points, the game
    // before it played at stage `before` with the Crawford rule on or off.
    double After(int away, int otherAway, MatchStage before, bool crawfordRule) const;

  private:
    static constexpr int N = MatchEquityMaxAway + 1;
    // normal_[a][b]: a, b >= 2 before a normal game. post_[b]: the leader needs 1, the trailer
    // b, after the Crawford game; crawford_[b]: before the Crawford game itself. Both for the
    // leader.
    std::array<std::array<double, N>, N> normal_{};
    std::array<double, N> post_{}, crawford_{};
    double PostAt(int b) const;
};

// The table the neural levels use, built at its first use.
const MatchEquityTable& TheMatchEquityTable();

inline double MatchEquity(int away, int otherAway, MatchStage stage) {
    return TheMatchEquityTable().Equity(away, otherAway, stage);
}

inline double MatchEquityAfter(int away, int otherAway, MatchStage before, bool crawfordRule) {
    return TheMatchEquityTable().After(away, otherAway, before, crawfordRule);
}

} // namespace dv
