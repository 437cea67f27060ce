// SPDX-License-Identifier: GPL-3.0-or-later
// A match with verifiable dice: before its first roll the game draws a seed and tells its
// commitment; at the match's end it tells the seed, with which every roll of the match's text
// record can be recomputed (dorvanta-cli verify-dice). "Games/dvn.dice" keeps both lines.
#include "control/game.h"
#include "records/file_store.h"

namespace dv {

namespace {

constexpr const char* kDiceFileName = "dvn.dice";

std::string CommitmentLine(const VerifiableDice& dice) {
    return "Dice commitment: " + DiceCommitment(dice.Seed());
}

} // namespace

void Game::StartVerifiableDice() {
    S.Dice.Verifiable =
        VerifiableDice(settings_.Values().VerifiableDice ? NewDiceSeed() : std::string());
    if (!S.Dice.Verifiable.Active()) return;
    const std::string line = CommitmentLine(S.Dice.Verifiable);
    NoteSaved(WriteFileAtomically(Paths().Games() / kDiceFileName, line + "\r\n"),
              std::string("Games/") + kDiceFileName);
    WriteLog(line);
    Tell(line);
}

void Game::RevealDiceSeed() {
    if (!S.Dice.Verifiable.Active()) return;
    const std::string seedLine = "Dice seed: " + S.Dice.Verifiable.Seed();
    NoteSaved(WriteFileAtomically(Paths().Games() / kDiceFileName,
                                  CommitmentLine(S.Dice.Verifiable) + "\r\n" + seedLine + "\r\n"),
              std::string("Games/") + kDiceFileName);
    WriteLog(seedLine);
    Tell(seedLine);
    S.Dice.Verifiable = VerifiableDice();
}

} // namespace dv
