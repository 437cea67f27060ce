// SPDX-License-Identifier: GPL-3.0-or-later
// Positions from random self-play: the plays `dorvanta-cli analyse` reports reach exactly the
// positions that standard backgammon rules allow, with as many dice as the rules demand.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <random>
#include <set>

#include "analyse_io.h"
#include "cli/analyse_command.h"
#include "engine_setup.h"
#include "reference_rules.h"

using namespace dv;
using namespace dv::test;

namespace {

struct Turn {
    TBoardState board;
    int dice1, dice2;
    bool playerToMove;
};

// Both sides pick uniformly among the legal results; a finished game starts again. Empty points
// get a random stale owner byte.
std::vector<Turn> SelfPlayTurns(size_t count, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<Turn> turns;
    TBoardState board;
    SetInitialPosition(board);
    bool player = true;
    while (turns.size() < count) {
        for (int p = 1; p <= 24; ++p)
            if (board.PointCount[p] == 0) board.PointOwner[p] = static_cast<uint8_t>(rng() & 1);
        const int d1 = static_cast<int>(rng() % 6) + 1, d2 = static_cast<int>(rng() % 6) + 1;
        turns.push_back({board, d1, d2, player});
        const RefResults results = RefLegalResults(RefFromBoard(board, player), d1, d2);
        if (!results.positions.empty()) {
            auto pick = results.positions.begin();
            std::advance(pick, rng() % results.positions.size());
            board = RefToBoard(*pick, player);
        }
        if (board.PlayerOff == CheckersPerSide || board.ComputerOff == CheckersPerSide)
            SetInitialPosition(board);
        player = !player;
    }
    return turns;
}

// Plays a reported play on the reference position; false when a move breaks the rules or the
// pair does not name the entry point while checkers are on the bar.
bool PlayOnReference(RefPosition& r, const TPlay& play, bool playerToMove) {
    for (const TMove& m : play.Pair) {
        if (m.Die == 0) break;
        int from = RefIndex(m.Point, playerToMove);
        if (r.own[RefBar] > 0) {
            if (m.Point != (playerToMove ? m.Die : 25 - m.Die)) return false;
            from = RefBar;
        }
        if (!RefStep(r, from, m.Die)) return false;
    }
    return true;
}

int DiceOf(const TPlay& play) {
    int n = 0;
    for (const TMove& m : play.Pair)
        n += m.Die != 0;
    return n;
}

TEST(ReferenceRules, AnalysePlaysMatchStandardRulesOnRandomSelfPlay) {
    const std::vector<Turn> turns = SelfPlayTurns(4000, 20240611);
    auto list = std::make_unique<PlayList>();
    int doubles = 0, onBar = 0, bearingOff = 0, blocked = 0, mismatches = 0;
    for (const Turn& t : turns) {
        const RefPosition start = RefFromBoard(t.board, t.playerToMove);
        const RefResults want = RefLegalResults(start, t.dice1, t.dice2);
        doubles += t.dice1 == t.dice2;
        onBar += start.own[RefBar] > 0;
        bearingOff += std::accumulate(start.own.begin() + 7, start.own.end(), 0) == 0;
        blocked += want.positions.empty();

        const std::string line = AnalyseInputLine(t.board, t.dice1, t.dice2, t.playerToMove);
        const std::string report = AnalyseLine(line);
        std::set<RefPosition> got;
        bool sound = true;
        for (const std::string& text : ReportPlays(report)) {
            const TPlay play = PlayFromText(text);
            RefPosition r = start;
            sound =
                sound && PlayOnReference(r, play, t.playerToMove) && DiceOf(play) == want.diceUsed;
            got.insert(r);
        }
        if (!sound || got != want.positions) {
            ADD_FAILURE() << "position: " << line << "\nreport: " << report << "\nstandard rules "
                          << want.positions.size() << " results with " << want.diceUsed
                          << " dice, the engine " << got.size();
            if (++mismatches == 5) break;
        }
        // The list names each of those positions once, whatever the stale owner bytes.
        GeneratePlays(t.board, t.dice1, t.dice2, t.playerToMove ? Side::Player : Side::Computer,
                      *list);
        std::set<int> positions;
        for (int i = 0; i < list->Count(); ++i)
            if (PlayDiceTotal(list->Play(i)) == PlayDiceTotal(list->Longest()))
                positions.insert(list->PositionOf(i));
        EXPECT_EQ(positions.size(), want.positions.size()) << line;
    }
    // The sample reaches every kind of turn.
    EXPECT_GT(doubles, 400);
    EXPECT_GT(onBar, 500);
    EXPECT_GT(bearingOff, 200);
    EXPECT_GT(blocked, 100);
}

TEST(ReferenceRules, AgreeOnTheEdgeCases) {
    // The reference itself on the hand-made cases: bear-off from 22 and the one-die 6-5.
    struct Case {
        TurnSetup setup;
        int results, diceUsed;
    };
    const Case cases[] = {
        {{.player = {{22, 1}, {20, 1}}, .dice1 = 5, .dice2 = 4}, 2, 2},
        {{.player = {{1, 1}}, .computer = {{7, 2}, {12, 2}}, .dice1 = 6, .dice2 = 5}, 1, 1},
        {{.player = {{1, 1}}, .computer = {{12, 2}}, .dice1 = 6, .dice2 = 5}, 1, 1},
        {{.player = {{10, 1}}, .playerBar = 3, .dice1 = 4, .dice2 = 4}, 2, 4},
    };
    for (const Case& c : cases) {
        const RefResults r =
            RefLegalResults(RefFromBoard(BoardOf(c.setup), true), c.setup.dice1, c.setup.dice2);
        EXPECT_EQ(static_cast<int>(r.positions.size()), c.results);
        EXPECT_EQ(r.diceUsed, c.diceUsed);
        const ListedPlays engine(c.setup);
        std::set<RefPosition> fromEngine;
        for (const std::string& text : engine.MaximalText()) {
            RefPosition pos = RefFromBoard(BoardOf(c.setup), true);
            EXPECT_TRUE(PlayOnReference(pos, PlayFromText(text), true)) << text;
            fromEngine.insert(pos);
        }
        EXPECT_EQ(fromEngine, r.positions);
    }
}

} // namespace
