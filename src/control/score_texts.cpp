// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/score_texts.h"

namespace dv {

std::string AwayScoreText(const TMatchState& m, const TSettings& s) {
    if (!m.MatchInProgress || m.MatchLength == 0) return "";
    const auto away = [&](uint32_t score) {
        return std::to_string(score < m.MatchLength ? m.MatchLength - score : 0) + "-away";
    };
    std::string text = "You " + away(m.PlayerScore) + " / Computer " + away(m.ComputerScore);
    if (s.CrawfordRule && m.GameInProgress && m.CrawfordGame != 0) {
        if (m.GameNumber == m.CrawfordGame)
            text += ", Crawford";
        else if (m.GameNumber > m.CrawfordGame)
            text += ", post-Crawford";
    }
    return text;
}

std::string PipLeadText(int playerPips, int computerPips) {
    const int lead =
        playerPips < computerPips ? computerPips - playerPips : playerPips - computerPips;
    if (lead == 0) return "Even race";
    const std::string pips = std::to_string(lead) + (lead == 1 ? " pip" : " pips");
    return playerPips < computerPips ? "You lead by " + pips : "Computer leads by " + pips;
}

} // namespace dv
