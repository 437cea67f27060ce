// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/game_result.h"

#include "engine/side_rules.h"

namespace dv {

bool HasContact(const TBoardState& b) {
    int p = 25;
    for (int q = 24; q >= 1; --q)
        if (Holds(b, Side::Player, q)) p = q;
    if (b.PlayerBar > 0) p = 0;
    int c = 0;
    for (int q = 1; q <= 24; ++q)
        if (Holds(b, Side::Computer, q)) c = q;
    if (b.ComputerBar > 0) c = 25;
    return p < c;
}

namespace {

// The four thresholds: the Player's pips P and checkers off PO against the Computer's C and CO.
bool RaceIsLost(int P, int PO, int C, int CO) {
    if (P <= 3 && PO >= 13) return true;
    if (P <= 6 && PO >= 11 && !(C <= 24 && CO > 10)) return true;
    if (P <= 9 && PO >= 9 && !(C <= 48 && CO > 6)) return true;
    return P <= 12 && PO >= 7 && !(C <= 72 && CO > 2);
}

} // namespace

bool ComputerWouldResign(const TMainBoard& b, const TMatchState& m, bool displayBusy) {
    const int computerPips = PipCount(b, Side::Computer);
    if (computerPips == 0 || displayBusy || !m.GameInProgress) return false;
    if (HasContact(b) || b.ComputerOff < 1 || PhaseOf(b, Side::Player) < 3) return false;
    return RaceIsLost(PipCount(b, Side::Player), b.PlayerOff, computerPips, b.ComputerOff);
}

bool ComputerResigns(TMainBoard& b, TMatchState& m, bool displayBusy) {
    if (!ComputerWouldResign(b, m, displayBusy)) return false;
    GivesUp(Side::Computer, b, m);
    return true;
}

void GivesUp(Side loser, TMainBoard& b, TMatchState& m, GiveUp how) {
    if (loser == Side::Computer) {
        b.PlayerPips = 0;
        b.PlayerBar = 0;
        m.CubeRefused = 0;
        m.ComputerResigned = 1;
        return;
    }
    b.ComputerPips = 0;
    if (b.PlayerPips == 0) b.PlayerPips = 1;
    m.CubeRefused = 0;
    if (how != GiveUp::Abandon) m.PlayerResigned = 1;
    if (how == GiveUp::Concede) m.ConcedeMatch = 1;
}

uint8_t ResultKindOf(const TMainBoard& b, const TMatchState& m, const TSettings& s) {
    const bool computerWon = ComputerWonGame(b);
    const uint8_t loserOff = computerWon ? b.PlayerOff : b.ComputerOff;
    const uint8_t loserPhase = computerWon ? PhaseOf(b, Side::Player) : PhaseOf(b, Side::Computer);
    uint8_t kind = 1;
    if (loserOff == 0) kind = (loserPhase == 1 || loserPhase == 2) ? 3 : 2;
    if (m.CubeRefused) kind = 1;
    const bool resignedInFull = computerWon && m.PlayerResigned;
    if (s.DoublingCube && s.JacobyRule && m.CubeValue == 1 && !resignedInFull) kind = 1;
    if (resignedInFull && m.ResignedKind != 0) kind = m.ResignedKind;
    return kind;
}

uint8_t ScoreGame(const TMainBoard& b, TMatchState& m, const TSettings& s) {
    const uint8_t kind = ResultKindOf(b, m, s);
    m.PlayerResigned = 0;
    m.ResignedKind = 0;
    m.GamePoints = static_cast<uint8_t>(kind * m.CubeValue);
    return kind;
}

bool AddGameToMatch(TMatchState& m, bool computerWon) {
    (computerWon ? m.ComputerScore : m.PlayerScore) += m.GamePoints;
    if (m.ConcedeMatch) {
        m.ConcedeMatch = 0;
        m.ComputerScore = m.MatchLength;
    }
    if (!MatchIsOver(m)) return false;
    m.MatchInProgress = 0;
    return true;
}

} // namespace dv
