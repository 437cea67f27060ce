// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Learning from self-play by temporal differences: a game of the current networks against
// themselves gives, for every position before a roll, the lambda-return of the chances that
// followed as the target, and the gradient of the cross-entropy between the network's outputs
// and that target.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "ai/neural_evaluator.h"
#include "ai/neural_inputs.h"
#include "ai/play_outcomes.h"

namespace dv {

// The parameters of one network in the shape of its weights (a gradient, a moment).
struct TNetTensors {
    Eigen::MatrixXf W1;
    Eigen::VectorXf B1;
    Eigen::Matrix<float, GameChanceCount, Eigen::Dynamic> W2;
    NeuralNet::Output B2 = NeuralNet::Output::Zero();

    void ZeroLike(const NeuralNet& net);
    void Scale(float factor);
};

// Adds to g the gradient of the cross-entropy of net's outputs for in against target; returns
// the summed squared output error.
double AccumulateGradient(const NeuralNet& net, const float* in, const TGameChances& target,
                          TNetTensors& g);

// What one game teaches both networks.
struct TGameLesson {
    TNetTensors Gradient[2]; // contact, race
    int Samples[2] = {};
    double Loss[2] = {}; // summed squared output error
    int Plies = 0;
    bool Finished = false; // false: the game hit the ply limit and teaches nothing
};

// Scratch a worker keeps between games: nothing of it is allocated per move.
struct TSelfPlayWorker {
    std::unique_ptr<PlayList> Search = std::make_unique<PlayList>();
    PlayOutcomes Outcomes;
    struct Sample {
        NeuralNetKind Kind;
        float In[NeuralInputCount];
        TGameChances Next; // chances after the mover's play, the mover's view
    };
    std::vector<Sample> Samples;
};

// Plays one game from the starting position (the side and the opening roll drawn from seed)
// and fills lesson with its gradients, averaged per network over the game's positions. With
// BearOffJudge::Tables the positions where both sides bear off are played and judged by the
// exact tables, so the race network learns their figures there.
void PlaySelfPlayGame(const TNeuralWeights& w, uint64_t seed, float lambda, TSelfPlayWorker& worker,
                      TGameLesson& lesson, BearOffJudge bearOff = BearOffJudge::Network);

// Adam's moments for one network.
struct TAdamState {
    TNetTensors M, V;
    uint64_t Steps = 0;
};

void AdamStep(NeuralNet& net, const TNetTensors& gradient, TAdamState& state, float rate);

// The first roll of a game: two different dice, the higher one's side moves first.
struct TOpeningRoll {
    int Die1, Die2;
    uint8_t Mover;
};
TOpeningRoll DrawOpeningRoll(std::mt19937_64& rng);

// A seed for each game of a run: the same run seed and game number give the same game.
uint64_t GameSeed(uint64_t runSeed, uint64_t game);

} // namespace dv
