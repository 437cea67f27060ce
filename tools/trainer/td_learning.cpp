// SPDX-License-Identifier: GPL-3.0-or-later
#include "td_learning.h"

#include <cmath>
#include <random>

#include "ai/neural_play.h"

namespace dv {

namespace {

// Plays a game by the networks' own best plays, recording the inputs before each play and the
// chances after it, then walks the record backwards to form targets and sum gradients. Playing
// only reads the weights and writes to the worker and lesson passed in, so games can run side by
// side when no two share either. AdamStep applies a gradient afterwards and needs the same
// TAdamState for the same network each time.
constexpr int PlyLimit = 2000;

int KindIndex(NeuralNetKind k) {
    return k == NeuralNetKind::Contact ? 0 : 1;
}

NeuralNet::Output AsOutput(const TGameChances& c) {
    NeuralNet::Output o;
    o << c.Win, c.WinGammon, c.WinBackgammon, c.LoseGammon, c.LoseBackgammon;
    return o;
}

TGameChances Blend(const TGameChances& a, const TGameChances& b, float lambda) {
    const NeuralNet::Output o = (1.0f - lambda) * AsOutput(a) + lambda * AsOutput(b);
    return {o[0], o[1], o[2], o[3], o[4]};
}

} // namespace

void TNetTensors::ZeroLike(const NeuralNet& net) {
    W1.setZero(net.W1.rows(), net.W1.cols());
    B1.setZero(net.B1.size());
    W2.setZero(GameChanceCount, net.W2.cols());
    B2.setZero();
}

double AccumulateGradient(const NeuralNet& net, const float* in, const TGameChances& target,
                          TNetTensors& g) {
    NeuralNet::Hidden hidden(net.HiddenCount());
    NeuralNet::Output out;
    net.Forward(in, hidden, out);
    // With sigmoid outputs and cross-entropy the output's own derivative cancels, leaving the
    // plain difference as the error signal. The hidden layer keeps its factor h * (1 - h), which
    // is 0.25 at h = 0.5.
    const NeuralNet::Output delta = out - AsOutput(target);
    g.W2.noalias() += delta * hidden.transpose();
    g.B2 += delta;
    const NeuralNet::Hidden back =
        ((net.W2.transpose() * delta).array() * hidden.array() * (1.0f - hidden.array())).matrix();
    g.B1 += back;
    for (int i = 0; i < net.Inputs(); ++i)
        if (in[i] != 0.0f) g.W1.col(i).noalias() += in[i] * back;
    return delta.squaredNorm();
}

void TNetTensors::Scale(float factor) {
    W1 *= factor;
    B1 *= factor;
    W2 *= factor;
    B2 *= factor;
}

TOpeningRoll DrawOpeningRoll(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> die(1, 6);
    int d1 = die(rng), d2 = die(rng);
    // Only the second die is rolled again. It ends up uniform over the five other values, so each
    // side still starts half the time.
    while (d1 == d2)
        d2 = die(rng);
    return {d1, d2, d1 > d2 ? PlayerSide : ComputerSide};
}

uint64_t GameSeed(uint64_t runSeed, uint64_t game) {
    // Adding 1 keeps run seed 0 with game 0 from mixing to 0. The steps that follow are
    // reversible, so two games of one run get different seeds.
    uint64_t z = runSeed * 0x9e3779b97f4a7c15ull + game + 1;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

void PlaySelfPlayGame(const TNeuralWeights& w, uint64_t seed, float lambda, TSelfPlayWorker& worker,
                      TGameLesson& lesson, BearOffJudge bearOff) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> die(1, 6);
    const NeuralEvaluator eval(w, bearOff);
    worker.Samples.clear();

    TBoardState board;
    SetInitialPosition(board);
    auto [d1, d2, mover] = DrawOpeningRoll(rng);
    lesson.Finished = false;
    for (int ply = 0; ply < PlyLimit; ++ply) {
        if (ply > 0) {
            d1 = die(rng);
            d2 = die(rng);
        }
        TSelfPlayWorker::Sample& sample = worker.Samples.emplace_back();
        TSideView view;
        ViewFor(board, mover, view);
        sample.Kind = NetKindFor(view);
        EncodeNeuralInputs(view, sample.In);
        worker.Outcomes.Generate(*worker.Search, board, d1, d2, mover == PlayerSide);
        const int best = BestNeuralOutcome(eval, worker.Outcomes, mover, &sample.Next);
        board = worker.Outcomes[best].Board;
        const bool finished =
            (mover == PlayerSide ? board.PlayerOff : board.ComputerOff) == CheckersPerSide;
        if (finished) {
            lesson.Finished = true;
            break;
        }
        mover = mover == PlayerSide ? ComputerSide : PlayerSide;
    }

    for (int k = 0; k < 2; ++k) {
        // Cleared before the early return below, so an unfinished game does not leave the
        // gradients of the lesson's previous use.
        lesson.Gradient[k].ZeroLike(k == 0 ? w.Contact : w.Race);
        lesson.Samples[k] = 0;
        lesson.Loss[k] = 0;
    }
    lesson.Plies = static_cast<int>(worker.Samples.size());
    if (!lesson.Finished) return;
    TGameChances target = worker.Samples.back().Next; // the certain result of the last play
    for (int t = lesson.Plies - 1; t >= 0; --t) {
        const TSelfPlayWorker::Sample& s = worker.Samples[t];
        // target still holds the figures of ply t + 1, seen by the other side, so it is inverted
        // first. With lambda 0.5, Next.Win 0.4 and a later win target of 0.8, the new one is 0.5 *
        // 0.4 + 0.5 * 0.2 = 0.3.
        if (t < lesson.Plies - 1) target = Blend(s.Next, Inverted(target), lambda);
        const int k = KindIndex(s.Kind);
        lesson.Loss[k] +=
            AccumulateGradient(k == 0 ? w.Contact : w.Race, s.In, target, lesson.Gradient[k]);
        ++lesson.Samples[k];
    }
    for (int k = 0; k < 2; ++k) {
        if (lesson.Samples[k] == 0) continue;
        lesson.Gradient[k].Scale(1.0f / lesson.Samples[k]);
    }
}

void AdamStep(NeuralNet& net, const TNetTensors& g, TAdamState& a, float rate) {
    constexpr float beta1 = 0.9f, beta2 = 0.999f, epsilon = 1e-8f;
    if (a.M.W1.size() == 0) {
        a.M.ZeroLike(net);
        a.V.ZeroLike(net);
    }
    // Counted before the corrections, as Steps of 0 would make c1 zero. At step 1, c1 is 0.1 and
    // c2 0.001, and a weight whose gradient is well above epsilon moves by about rate, whatever
    // the gradient's size.
    ++a.Steps;
    const float c1 = 1.0f - std::pow(beta1, static_cast<float>(a.Steps));
    const float c2 = 1.0f - std::pow(beta2, static_cast<float>(a.Steps));
    const float step = rate * std::sqrt(c2) / c1;
    auto update = [&](auto& param, const auto& grad, auto& m, auto& v) {
        m = beta1 * m + (1.0f - beta1) * grad;
        v = (beta2 * v.array() + (1.0f - beta2) * grad.array().square()).matrix();
        param -= (step * m.array() / (v.array().sqrt() + epsilon)).matrix();
    };
    update(net.W1, g.W1, a.M.W1, a.V.W1);
    update(net.B1, g.B1, a.M.B1, a.V.B1);
    update(net.W2, g.W2, a.M.W2, a.V.W2);
    update(net.B2, g.B2, a.M.B2, a.V.B2);
}

} // namespace dv
