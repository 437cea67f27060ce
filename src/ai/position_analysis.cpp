#include "ai/position_analysis.h"

#include <algorithm>

#include "ai/side_rows.h"

namespace dv {

namespace {

// Lowest index of P[0..6] holding a Player checker, or -1.
int PlayerBackIndex(const uint8_t* P) {
    for (int r = 0; r <= 6; ++r)
        if (P[r] > 0) return r;
    return -1;
}

// Largest number of made points in a six-point window C[k+1..k+6], k = 0..6; the first window
// reaching it is left in firstK.
int BestWindow(const uint8_t* C, int& firstK) {
    int best = -1;
    for (int k = 0; k <= 6; ++k) {
        const int n = MadeCount(C, k + 1, k + 6);
        if (n > best) {
            best = n;
            firstK = k;
        }
    }
    return best;
}

int GapBuilders(const uint8_t* P, const uint8_t* C) {
    int k = 0;
    if (BestWindow(C, k) <= 0) return 0;
    int n = 0;
    for (int q = k + 1; q <= k + 6; ++q) {
        if (C[q] >= 2 || P[q] != 0) continue;
        for (int b = q + 1; b <= q + 6; ++b)
            n += C[b] == 1 || C[b] > 2;
    }
    return n;
}

// Weighted shots at Computer blots up to maxDistance away, doubled inside the home board.
int ShotWeight(const uint8_t* P, const uint8_t* C, int maxDistance) {
    int w = 0;
    for (int r = 0; r <= 23; ++r) {
        if (P[r] == 0) continue;
        for (int m = 1; m <= maxDistance && r + m <= 24; ++m)
            if (C[r + m] == 1) w += ShotTable[m] * (r + m <= 6 ? 2 : 1);
    }
    return w;
}

// The six-point windows C[v..v+5], v = back+1..12, cut at 12: the most made points in one and
// the longest run of made points inside one.
void Windows(const uint8_t* C, int back, int& points, int& prime) {
    points = prime = 0;
    for (int v = back + 1; v <= 12; ++v) {
        const int last = std::min(v + 5, 12);
        points = std::max(points, MadeCount(C, v, last));
        prime = std::max(prime, LongestMadeRun(C, v, last));
    }
}

// GammonRisk and BackgammonRisk: how likely the Player is to finish while the Computer has borne
// off nothing (and, for the backgammon, still has a checker in the Player's home or on the bar).
void GammonRisks(const uint8_t* P, const uint8_t* C, TPositionAnalysis& a) {
    a.GammonRisk = a.BackgammonRisk = 0;
    if (C[0] != 0) return;
    const bool backgammonPossible = CheckerSum(C, 19, 25) > 0;
    int ppips = 0;
    for (int p = 0; p <= 24; ++p)
        ppips += (25 - p) * P[p];
    const int pleft = CheckerSum(P, 0, 24);
    if (ppips < 25 && pleft < 5) {
        a.GammonRisk = 100;
        if (backgammonPossible) a.BackgammonRisk = 100;
        return;
    }
    if (pleft >= 9) return;
    int j = 0, i = 0;
    for (int p = 19; p <= 25; ++p)
        j += (p - 18) * C[p];
    for (int p = 7; p <= 25; ++p)
        i += (p - 6) * C[p];
    if (backgammonPossible) a.BackgammonRisk = static_cast<uint16_t>(100 * j / (ppips + j));
    a.GammonRisk = i == 0 ? 33 : static_cast<uint16_t>(100 * i / (ppips + i));
}

} // namespace

void AnalysePosition(const SideCount& s, bool gammonsCount, TPositionAnalysis& a) {
    const uint8_t* P = s.P;
    const uint8_t* C = s.C;
    auto u = [](int v) { return static_cast<uint16_t>(v); };
    const int back = PlayerBackIndex(P);

    a.HomePoints = u(MadeCount(C, 1, 6));
    a.BlockAhead = back < 0 ? 0 : u(MadeCount(C, back + 1, std::min(back + 9, 12)));
    int firstK = 0;
    a.BestSixBlock = back < 0 ? u(BestWindow(C, firstK)) : 0;
    a.BackCheckers = u(CheckerSum(C, 19, 25));
    a.PlayerHomeGaps = u(6 - MadeCount(P, 19, 24));
    a.PlayerPrime = u(LongestMadeRun(P, 13, 24));
    a.GapBuilders = u(GapBuilders(P, C));
    a.HomeBlotsExposed = back < 0 || back >= 6 ? 0 : u(BlotCount(C, back + 1, 6));

    int cpips = 0, ppips = 0;
    for (int p = 7; p <= 25; ++p)
        cpips += p * C[p];
    for (int p = 1; p <= 6; ++p)
        cpips += (p + 2) * C[p];
    for (int p = 0; p <= 18; ++p)
        ppips += (25 - p) * P[p];
    for (int p = 19; p <= 24; ++p)
        ppips += (27 - p) * P[p];
    a.ComputerRacePips = u(cpips);
    a.PlayerRacePips = u(ppips);
    a.ClosedBoard = a.HomePoints == 6 ? 11 : 0;

    a.GammonRisk = a.BackgammonRisk = 0;
    if (gammonsCount) GammonRisks(P, C, a);

    int cRear = 0, pRear = 25;
    for (int q = 0; q <= 25; ++q)
        if (C[q] > 0) cRear = q;
    for (int r = 25; r >= 0; --r)
        if (P[r] > 0) pRear = r;
    a.ComputerRear = u(cRear);
    a.PlayerRear = u(pRear);
    a.Contact = pRear < cRear ? 11 : 0;
    a.ContactSpan = pRear < cRear ? u(cRear - pRear) : 0;

    a.BackAnchors = u(MadeCount(C, 19, 24));
    a.BackBlots = u(BlotCount(C, 19, 24));
    a.OutfieldCheckers = u(CheckerSum(C, 7, 18));
    a.DirectShotWeight = u(ShotWeight(P, C, 6));

    a.PrimeAhead = 0;
    for (int q = 25; q >= 19; --q)
        if (C[q] > 0) {
            a.PrimeAhead = u(LongestMadeRun(P, 13, q - 1));
            break;
        }

    int contacts = 0;
    for (int r = 0; r <= 6; ++r)
        if (P[r] > 0) contacts += OccupiedCount(C, r + 1, r + 6);
    a.BackContacts = u(contacts);
    a.PlayerOnBar = P[0];
    a.ComputerOnBar = C[25];
    a.RaceStanding = cpips >= ppips + 42 ? 0 : cpips >= ppips + 24 ? 1 : cpips >= ppips ? 2 : 3;
    a.HomeBlots = u(BlotCount(C, 1, 6));
    a.PlayerHomePoints = u(MadeCount(P, 19, 24));

    int outer = 0;
    for (int r = 1; r <= 23; ++r) {
        if (P[r] == 0) continue;
        for (int m = 1; m <= 6; ++m)
            outer += r + m >= 7 && r + m <= 24 && C[r + m] == 1;
    }
    a.OuterShots = u(outer);
    a.PlayerHomeBlots = u(BlotCount(P, 19, 24));
    a.FarPoints = u(MadeCount(C, 13, 24));
    a.FarBlots = u(BlotCount(C, 13, 24));
    int blotsFacing = 0, pointsFacing = 0;
    for (int k = 0; k <= 5; ++k) {
        if (P[13 + k] < 2) continue;
        blotsFacing += C[19 + k] == 1;
        pointsFacing += C[19 + k] >= 2;
    }
    a.BackBlotsFacingPoint = u(blotsFacing);
    a.BackPointsFacingPoint = u(pointsFacing);
    a.PlayerAnchors = u(MadeCount(P, 1, 6));
    a.AllShotWeight = u(ShotWeight(P, C, 12));

    int blockWeight = 0;
    if (back >= 0)
        for (int m = 1; m <= 6; ++m)
            if (C[back + m] >= 2) blockWeight += m * m;
    a.BlockWeight = u(blockWeight);

    uint16_t* blocked[7] = {nullptr,     &a.Blocked1, &a.Blocked2, &a.Blocked3,
                            &a.Blocked4, &a.Blocked5, &a.Blocked6};
    for (int d = 1; d <= 6; ++d) {
        int n = 0;
        for (int r = 0; r <= 11; ++r)
            if (C[r + d] >= 2) n += P[r];
        *blocked[d] = u(n);
    }

    int windowPoints = 0, windowPrime = 0;
    if (back >= 0) Windows(C, back, windowPoints, windowPrime);
    a.WindowPoints = u(windowPoints);
    a.WindowPrime = u(windowPrime);

    int deep = 0;
    for (int p = 19; p <= 24; ++p)
        if (C[p] > 2) deep += (C[p] - 2) * (p - 18);
    a.DeepStack = u(deep);
}

} // namespace dv
