// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/neural_computer.h"

#include <algorithm>
#include <array>

#include "ai/cube_chances.h"
#include "ai/neural_play.h"
#include "ai/resign_answer.h"
#include "engine/distinct_rolls.h"

namespace dv {

namespace {

// Master keeps the best plays within this much cubeless equity of the best one, at most
// MasterCandidates of them, for its second look.
constexpr double MasterWindow = 0.16;
constexpr int MasterCandidates = 8;
static_assert(NeuralComputer::MostSecondLooks == MasterCandidates + 1);
// Beginner's noise: the spread (in points of cubeless equity) of what it adds to each play.
constexpr double BeginnerNoise = 0.04;

uint8_t OtherOf(uint8_t side) {
    return side == PlayerSide ? ComputerSide : PlayerSide;
}

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

void AddWeighted(TGameChances& sum, const TGameChances& c, float w) {
    sum.Win += w * c.Win;
    sum.WinGammon += w * c.WinGammon;
    sum.WinBackgammon += w * c.WinBackgammon;
    sum.LoseGammon += w * c.LoseGammon;
    sum.LoseBackgammon += w * c.LoseBackgammon;
}

bool Finished(const TBoardState& b, uint8_t side) {
    return (side == PlayerSide ? b.PlayerOff : b.ComputerOff) == CheckersPerSide;
}

} // namespace

NeuralComputer::NeuralComputer(const TNeuralWeights& w, uint64_t noiseSeed, BearOffJudge bearOff)
    : eval_(w, bearOff), noiseSeed_(noiseSeed) {}

double NeuralComputer::NoiseFor(const TBoardState& board, int die1, int die2, int play) const {
    uint64_t h = noiseSeed_ ^ 0x5bd1e995ull;
    for (int p = 1; p <= 24; ++p)
        h = Mix(h + board.PointCount[p] * 2u + (board.PointCount[p] ? board.PointOwner[p] : 0));
    h = Mix(h + board.PlayerBar * 31u + board.ComputerBar * 37u + board.PlayerOff * 41u +
            board.ComputerOff * 43u + die1 * 7u + die2 * 11u);
    h = Mix(h + static_cast<uint64_t>(play));
    // The sum of four uniforms, centred: near enough to a bell for noise.
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
        sum += static_cast<double>((h >> (16 * k)) & 0xffff) / 65535.0;
    }
    return (sum - 2.0) * BeginnerNoise * 1.732; // the sum's spread is 1 / sqrt(3)
}

double NeuralComputer::TwoPlyEquity(PlayList& plays, const TBoardState& after, uint8_t mover,
                                    const TCubeSituation& s, TGameChances& chances) {
    const uint8_t opponent = OtherOf(mover);
    double total = 0;
    chances = {0, 0, 0, 0, 0};
    for (const TWeightedRoll& r : DistinctRolls) {
        replies_.Generate(plays, after, r.Die1, r.Die2, opponent == PlayerSide);
        double worst = 1e9; // the opponent's best reply is the mover's worst position
        TGameChances worstChances;
        for (int i = 0; i < replies_.Count(); ++i) {
            const TBoardState& leaf = replies_[i].Board;
            TSideView v;
            ViewFor(leaf, mover, v);
            const TGameChances c = eval_.Evaluate(v);
            const double e = DeadCubeEquity(c, s);
            if (e < worst) {
                worst = e;
                worstChances = c;
            }
        }
        total += r.Weight * worst;
        AddWeighted(chances, worstChances, r.Weight / 36.0f);
    }
    return total / 36.0;
}

int NeuralComputer::SecondLook(PlayList& plays, const PlayOutcomes& outcomes, uint8_t side,
                               const TCubeSituation& s, int also, SecondLooks& looks) {
    const int n = outcomes.Count();
    std::array<float, PlayOutcomes::Capacity> cubeless;
    std::array<int, PlayOutcomes::Capacity> order;
    for (int i = 0; i < n; ++i) {
        cubeless[i] = CubelessEquity(eval_.AfterPlay(outcomes[i].Board, side));
        order[i] = i;
    }
    // The best few by cubeless equity, in first-found order among equals.
    const int kept = std::min(n, MasterCandidates);
    std::partial_sort(order.begin(), order.begin() + kept, order.begin() + n, [&](int a, int b) {
        return cubeless[a] > cubeless[b] || (cubeless[a] == cubeless[b] && a < b);
    });
    int count = 0;
    const auto look = [&](int i) {
        TSecondLook& l = looks[count++];
        l.Index = i;
        const TBoardState& after = outcomes[i].Board;
        if (Finished(after, side)) {
            l.Chances = eval_.AfterPlay(after, side);
            l.Equity = DeadCubeEquity(l.Chances, s);
        } else {
            l.Equity = TwoPlyEquity(plays, after, side, s, l.Chances);
        }
    };
    bool alsoLooked = also < 0 || also >= n;
    const float top = cubeless[order[0]];
    for (int k = 0; k < kept && cubeless[order[k]] >= top - MasterWindow; ++k) {
        look(order[k]);
        alsoLooked = alsoLooked || order[k] == also;
    }
    if (!alsoLooked) look(also);
    return count;
}

int NeuralComputer::Choose(PlayList& plays, const TBoardState& board, int die1, int die2,
                           uint8_t side, const TCubeSituation& s, ComputerLevel level) {
    first_.Generate(plays, board, die1, die2, side == PlayerSide);
    const int n = first_.Count();
    if (n == 1) return 0;
    if (level == ComputerLevel::Master) {
        SecondLooks looks;
        const int count = SecondLook(plays, first_, side, s, -1, looks);
        int best = looks[0].Index;
        double bestEquity = looks[0].Equity;
        for (int k = 1; k < count; ++k) {
            const TSecondLook& l = looks[k];
            if (l.Equity > bestEquity || (l.Equity == bestEquity && l.Index < best)) {
                bestEquity = l.Equity;
                best = l.Index;
            }
        }
        return best;
    }
    int best = 0;
    double bestEquity = -1e9;
    for (int i = 0; i < n; ++i) {
        double e = DeadCubeEquity(eval_.AfterPlay(first_[i].Board, side), s);
        if (level == ComputerLevel::Beginner) e += NoiseFor(board, die1, die2, i);
        if (e > bestEquity) {
            bestEquity = e;
            best = i;
        }
    }
    return best;
}

TPlay NeuralComputer::ChoosePlay(PlayList& plays, const TBoardState& board, int die1, int die2,
                                 uint8_t side, const TCubeSituation& s, ComputerLevel level) {
    const int i = Choose(plays, board, die1, die2, side, s, level);
    return first_[i].Play;
}

TGameChances NeuralComputer::ChancesOnRoll(PlayList& plays, const TBoardState& board, uint8_t side,
                                           ComputerLevel level) {
    TSideView v;
    ViewFor(board, side, v);
    if (level != ComputerLevel::Master) return eval_.Evaluate(v);
    TGameChances sum{0, 0, 0, 0, 0};
    for (const TWeightedRoll& r : DistinctRolls) {
        first_.Generate(plays, board, r.Die1, r.Die2, side == PlayerSide);
        TGameChances best;
        const TBoardState after = first_[BestNeuralOutcome(eval_, first_, side, &best)].Board;
        AddWeighted(sum, Finished(after, side) ? best : ChancesAfterReplies(plays, after, side),
                    r.Weight / 36.0f);
    }
    return sum;
}

TGameChances NeuralComputer::ChancesAfterPlaying(PlayList& plays, const TBoardState& board,
                                                 int die1, int die2, uint8_t side) {
    first_.Generate(plays, board, die1, die2, side == PlayerSide);
    TGameChances best;
    BestNeuralOutcome(eval_, first_, side, &best);
    return best;
}

TGameChances NeuralComputer::ChancesAfterReplies(PlayList& plays, const TBoardState& after,
                                                 uint8_t mover) {
    const uint8_t opponent = OtherOf(mover);
    TGameChances sum{0, 0, 0, 0, 0};
    for (const TWeightedRoll& r : DistinctRolls) {
        replies_.Generate(plays, after, r.Die1, r.Die2, opponent == PlayerSide);
        TGameChances best;
        BestNeuralOutcome(eval_, replies_, opponent, &best);
        AddWeighted(sum, Inverted(best), r.Weight / 36.0f);
    }
    return sum;
}

TGameChances NeuralComputer::CubeChancesOnRoll(PlayList& plays, const TBoardState& board,
                                               uint8_t side, ComputerLevel level) {
    const TGameChances c = ChancesOnRoll(plays, board, side, level);
    TSideView v;
    ViewFor(board, side, v);
    return InContact(v) ? CubeCalibrated(c) : c;
}

bool NeuralComputer::Doubles(PlayList& plays, const TBoardState& board, uint8_t side,
                             const TCubeSituation& s, ComputerLevel level) {
    if (!SideMayDouble(s)) return false;
    return DecideDouble(CubeChancesOnRoll(plays, board, side, level), s).Double;
}

bool NeuralComputer::Takes(PlayList& plays, const TBoardState& board, uint8_t side,
                           const TCubeSituation& s, ComputerLevel level) {
    return ShouldTake(Inverted(CubeChancesOnRoll(plays, board, OtherOf(side), level)), s);
}

bool NeuralComputer::Resigns(PlayList& plays, const TBoardState& board, uint8_t side, bool onRoll,
                             const TCubeSituation& s, uint8_t kind, ComputerLevel level) {
    TSideView v;
    ViewFor(board, side, v);
    if (InContact(v)) return false; // only a race is surely lost
    const TGameChances c = onRoll ? ChancesOnRoll(plays, board, side, level)
                                  : Inverted(ChancesOnRoll(plays, board, OtherOf(side), level));
    return NeuralResigns(c, s, kind);
}

} // namespace dv
