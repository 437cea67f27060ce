// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/remote_dice.h"

#include <utility>

#include "control/addresses.h"

namespace dv {

namespace {
constexpr std::size_t MinimumAnswer = 200;
constexpr uint8_t DicePerAnswer = 100;

// Removes characters from the front up to and including the first die 1..6; 0 when none is
// left (the text is then empty).
uint8_t TakeDie(std::string& text) {
    const std::size_t at = text.find_first_of("123456");
    if (at == std::string::npos) {
        text.clear();
        return 0;
    }
    const auto die = static_cast<uint8_t>(text[at] - '0');
    text.erase(0, at + 1);
    return die;
}
} // namespace

void AcceptRemoteAnswer(DiceSources& d, std::string answer) {
    if (answer.empty()) return; // a failed request
    d.RemoteDiceText = std::move(answer);
    if (d.RemoteDiceText.size() < MinimumAnswer) return;
    d.RemoteDiceCount = DicePerAnswer;
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t a = d.General.Integer(100);
        const uint32_t b = d.General.Integer(100);
        std::swap(d.RemoteDiceText[2 * a], d.RemoteDiceText[2 * b]);
    }
}

void FetchRemoteDice(DiceSources& d, HttpGet& http) {
    AcceptRemoteAnswer(d, http.Get(RemoteDiceAddress()));
}

bool TakeRemoteDice(DiceSources& d, TMainBoard& b) {
    const uint8_t first = TakeDie(d.RemoteDiceText);
    const uint8_t second = first ? TakeDie(d.RemoteDiceText) : 0;
    if (first) b.Dice1 = first;
    if (second) b.Dice2 = second;
    if (!first || !second) {
        d.RemoteDiceCount = 0;
        d.RemoteDiceText.clear();
        return false;
    }
    d.RemoteDiceCount = d.RemoteDiceCount <= 2 ? 0 : static_cast<uint8_t>(d.RemoteDiceCount - 2);
    return true;
}

void RemoteRoll(TMainBoard& b, DiceSources& d, HttpGet& http, bool& busy, WaitIndicator& wait) {
    if (d.RemoteDiceCount > 0) {
        if (!TakeRemoteDice(d, b)) InternalRoll(b, d);
        return;
    }
    const bool wasBusy = busy;
    busy = true;
    wait.ShowWaiting(true);
    FetchRemoteDice(d, http);
    if (d.RemoteDiceCount == 0 || !TakeRemoteDice(d, b)) InternalRoll(b, d);
    wait.ShowWaiting(false);
    busy = wasBusy;
}

} // namespace dv
