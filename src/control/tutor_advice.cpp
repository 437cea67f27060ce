// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/tutor_advice.h"

#include <cstdio>

#include "ai/play_reasons.h"
#include "engine/play_walk.h"

namespace dv {

ErrorSize TutorThreshold(uint8_t setting) {
    switch (setting) {
    case 1:
        return ErrorSize::Blunder;
    case 2:
        return ErrorSize::Error;
    case 3:
        return ErrorSize::Doubtful;
    default:
        return ErrorSize::None;
    }
}

std::optional<TTutorAdvice> AdviseOnPlay(TutorScratch& scratch, ComputerLevel level,
                                         const TBoardState& start, int die1, int die2,
                                         const TBoardState& after, const TCubeSituation& s,
                                         ErrorSize threshold) {
    if (threshold == ErrorSize::None) return std::nullopt;
    scratch.Outcomes.Generate(scratch.Plays, start, die1, die2, true);
    if (scratch.Outcomes.Count() < 2) return std::nullopt;
    int made = 0;
    while (made < scratch.Outcomes.Count() && !SamePosition(scratch.Outcomes[made].Board, after))
        ++made;
    if (made == scratch.Outcomes.Count()) return std::nullopt; // not a whole play of the roll
    RankPlays(scratch.Judge, scratch.Plays, scratch.Outcomes, PlayerSide, s, level, scratch.Ranked,
              made);
    const THintPlay* played = &scratch.Ranked.front();
    for (const THintPlay& h : scratch.Ranked)
        if (h.FoundAt == made) played = &h;
    TTutorAdvice advice;
    advice.Loss = -played->Difference;
    advice.Size = ErrorSizeOf(advice.Loss);
    if (advice.Size < threshold) return std::nullopt;
    const THintPlay& best = scratch.Ranked.front();
    advice.Best = PlayNotation(start, best.Play, true);
    const TPlayFacts before =
        FactsAfterPlay(start, start, PlayerSide, scratch.Plays, scratch.Replies);
    const TPlayFacts bestFacts =
        FactsAfterPlay(start, best.After, PlayerSide, scratch.Plays, scratch.Replies);
    const TPlayFacts playedFacts =
        FactsAfterPlay(start, played->After, PlayerSide, scratch.Plays, scratch.Replies);
    advice.Why = WhyLine(advice.Best, bestFacts, PlayNotation(start, played->Play, true),
                         playedFacts, before);
    return advice;
}

TTutorWords TutorWords(const TTutorAdvice& advice, const std::string& decision) {
    const char* size = advice.Size == ErrorSize::Blunder ? "A blunder"
                       : advice.Size == ErrorSize::Error ? "An error"
                                                         : "Doubtful";
    char cost[32];
    std::snprintf(cost, sizeof cost, "%.3f", static_cast<double>(advice.Loss));
    TTutorWords w;
    w.Line1 = std::string(size) + ": " + decision + " costs " + cost + " points.";
    w.Line2 = "Best: " + advice.Best;
    w.Line3 = advice.Why;
    return w;
}

} // namespace dv
