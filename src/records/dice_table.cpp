// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/dice_table.h"

#include <cstdio>

#include "records/dice_fairness.h"

namespace dv {

namespace {

std::string Share(double part, double whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

std::string CountAndShare(uint64_t count, uint64_t rolls) {
    return rolls == 0 ? "-"
                      : std::to_string(count) + " (" +
                            Share(static_cast<double>(count), static_cast<double>(rolls)) + ")";
}

std::string Pips(double pips, uint64_t rolls) {
    if (rolls == 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", pips);
    return text;
}

} // namespace

std::vector<TDiceTableRow> DiceTableRows(const DiceTallies& t) {
    const TDiceFairness match = JudgeDice(t.Match());
    const TDiceFairness all = JudgeDice(t.AllTime());
    std::vector<TDiceTableRow> rows;
    rows.push_back({"Roll", "This match", "All time", "Fair dice"});
    for (int kind = RollKinds - 1; kind >= 0; --kind) {
        int high, low;
        KindDice(kind, high, low);
        const size_t k = static_cast<size_t>(kind);
        rows.push_back({std::to_string(high) + "-" + std::to_string(low),
                        CountAndShare(t.Match().Count[k], match.Rolls),
                        CountAndShare(t.AllTime().Count[k], all.Rolls),
                        Share(KindChance(kind), 1.0)});
    }
    rows.push_back({"Doubles", CountAndShare(match.Doubles, match.Rolls),
                    CountAndShare(all.Doubles, all.Rolls), Share(1, 6)});
    rows.push_back({"Pips per roll", Pips(match.PipsPerRoll, match.Rolls),
                    Pips(all.PipsPerRoll, all.Rolls), Pips(ExpectedPipsPerRoll, 1)});
    rows.push_back({"Rolls", std::to_string(match.Rolls), std::to_string(all.Rolls), ""});
    rows.push_back({"Test of the 21 rolls", DiceVerdict(match), DiceVerdict(all), ""});
    return rows;
}

} // namespace dv
