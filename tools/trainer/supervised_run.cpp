// SPDX-License-Identifier: GPL-3.0-or-later
#include "supervised_run.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "ai/neural_evaluator.h"
#include "ai/neural_inputs.h"

namespace dv {

namespace {

// Fits the contact and the race network to fixed targets. The positions are split once by index
// into those learnt and those kept aside; each epoch reshuffles the learnt ones, takes one Adam
// step per network and batch, measures both sets again and saves the weights. The index 0 for
// contact and 1 for race, chosen here while the inputs are encoded, picks the network, its
// gradient, its Adam moments and its log figures alike.
int KindOf(const TSearchedPosition& p, float* in) {
    TSideView v;
    ViewFor(p.Board, p.Side, v);
    EncodeNeuralInputs(v, in);
    return NetKindFor(v) == NeuralNetKind::Contact ? 0 : 1;
}

NeuralNet& NetOf(TNeuralWeights& w, int k) {
    return k == 0 ? w.Contact : w.Race;
}

// The network's outputs for in less the target's figures.
NeuralNet::Output Difference(const NeuralNet& net, const float* in, const TGameChances& t) {
    NeuralNet::Hidden hidden(net.HiddenCount());
    NeuralNet::Output out;
    net.Forward(in, hidden, out);
    NeuralNet::Output target;
    target << t.Win, t.WinGammon, t.WinBackgammon, t.LoseGammon, t.LoseBackgammon;
    return out - target;
}

// Errors are averaged per output as well as per position: a summed squared error of 0.5 over 2
// positions gives 0.5 / 2 / 5 = 0.05. A network with no positions in which reports 0. A positive
// winAbove means the network rates wins higher than the targets do.
void Measure(TNeuralWeights& w, const std::vector<TSearchedPosition>& positions,
             const std::vector<uint32_t>& which, double error[2], double winAbove[2] = nullptr) {
    double sum[2] = {}, above[2] = {}, count[2] = {};
    float in[NeuralInputCount];
    for (uint32_t i : which) {
        const int k = KindOf(positions[i], in);
        const NeuralNet::Output d = Difference(NetOf(w, k), in, positions[i].Target);
        sum[k] += d.squaredNorm();
        above[k] += d[0];
        count[k] += 1;
    }
    for (int k = 0; k < 2; ++k) {
        error[k] = count[k] > 0 ? sum[k] / count[k] / GameChanceCount : 0;
        if (winAbove) winAbove[k] = count[k] > 0 ? above[k] / count[k] : 0;
    }
}

void Report(std::FILE* log, const TSupervisedLogLine& l) {
    if (!log) return;
    std::fprintf(log,
                 "epoch %d  learnt: contact %.6f race %.6f  aside: contact %.6f race %.6f  "
                 "win above the search: contact %+.4f race %+.4f\n",
                 l.Epoch, l.Learnt[0], l.Learnt[1], l.Aside[0], l.Aside[1], l.WinAbove[0],
                 l.WinAbove[1]);
    std::fflush(log);
}

} // namespace

bool RunSupervised(const TSupervisedOptions& o, const std::vector<TSearchedPosition>& positions,
                   TTrainingState& state, std::FILE* log, std::vector<TSupervisedLogLine>& lines,
                   std::string& error) {
    std::vector<uint32_t> learnt, aside;
    // With HoldOutOneIn at 50, positions 0, 50, 100 and so on go aside. The split depends on the
    // index alone, so it is the same in each run over the same positions.
    for (uint32_t i = 0; i < positions.size(); ++i)
        (i % o.HoldOutOneIn == 0 ? aside : learnt).push_back(i);
    TSupervisedLogLine line;
    Measure(state.Weights, positions, learnt, line.Learnt);
    Measure(state.Weights, positions, aside, line.Aside, line.WinAbove);
    Report(log, line);
    lines.push_back(line);

    TNetTensors gradient[2];
    float in[NeuralInputCount];
    for (int epoch = 1; epoch <= o.Epochs; ++epoch) {
        std::mt19937_64 rng(o.Seed * 1000003u + static_cast<uint64_t>(epoch));
        std::shuffle(learnt.begin(), learnt.end(), rng);
        // The first epoch uses the full rate, the second half of it, the third a third.
        const float rate = o.Rate / static_cast<float>(epoch);
        for (std::size_t start = 0; start < learnt.size(); start += o.Batch) {
            const std::size_t end = std::min(learnt.size(), start + o.Batch);
            int count[2] = {};
            for (int k = 0; k < 2; ++k)
                gradient[k].ZeroLike(NetOf(state.Weights, k));
            for (std::size_t j = start; j < end; ++j) {
                const TSearchedPosition& p = positions[learnt[j]];
                const int k = KindOf(p, in);
                AccumulateGradient(NetOf(state.Weights, k), in, p.Target, gradient[k]);
                ++count[k];
            }
            for (int k = 0; k < 2; ++k) {
                // A step with a zero gradient would still move the weights through Adam's
                // momentum, and the mean below would divide by zero.
                if (count[k] == 0) continue;
                // Averaged over the network's own share: 100 contact and 28 race positions in a
                // batch of 128 scale by 1/100 and 1/28.
                gradient[k].Scale(1.0f / count[k]);
                AdamStep(NetOf(state.Weights, k), gradient[k], state.Adam[k], rate);
            }
        }
        line = TSupervisedLogLine{};
        line.Epoch = epoch;
        Measure(state.Weights, positions, learnt, line.Learnt);
        Measure(state.Weights, positions, aside, line.Aside, line.WinAbove);
        Report(log, line);
        lines.push_back(line);
        const std::string kept = o.Folder + "/weights-epoch-" + std::to_string(epoch) + ".dvnn";
        if (!SaveNeuralWeights(kept, state.Weights, error) ||
            !SaveNeuralWeights(o.Folder + "/weights.dvnn", state.Weights, error))
            return false;
    }
    return true;
}

} // namespace dv
