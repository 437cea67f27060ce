// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dice from the remote random-number service: one request fetches a hundred numbers that serve
// fifty rolls. Any trouble (no answer, a short answer, the text running out) gives the roll to
// the internal generator, silently.
#include <cstdint>
#include <string>

#include "control/dice.h"
#include "ports/http_get.h"

namespace dv {

// One request to the service. A failed request leaves the text as it was. A text of at least
// 200 characters counts as 100 dice, and its digits (one per line, at even positions) are
// shuffled by 100 swaps drawn from the general generator.
void FetchRemoteDice(DiceSources& d, HttpGet& http);

// Takes the answer text as FetchRemoteDice does once the request is done.
void AcceptRemoteAnswer(DiceSources& d, std::string answer);

// Takes both dice from the front of the text, skipping anything that is not 1..6. False when
// the text ran out before both were found: the buffer is then emptied and the board's dice are
// left for the caller to roll.
bool TakeRemoteDice(DiceSources& d, TMainBoard& b);

// What the screen shows while the roll waits for the service (the hourglass cursor).
class WaitIndicator {
  public:
    virtual ~WaitIndicator() = default;
    virtual void ShowWaiting(bool waiting) = 0;
};

// A roll from the buffer, fetching a new answer when it is empty. busy is set during the
// blocking request so that no input is taken, and given back its value afterwards.
void RemoteRoll(TMainBoard& b, DiceSources& d, HttpGet& http, bool& busy, WaitIndicator& wait);

} // namespace dv
