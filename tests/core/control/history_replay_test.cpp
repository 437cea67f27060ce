// SPDX-License-Identifier: GPL-3.0-or-later
// A match of the history replayed from its row: the games each match keeps when it ends, the
// replay that goes from one game to the next, and what is refused.
#include <filesystem>

#include "ai/play_outcomes.h"
#include "game_fixture.h"
#include "records/game_records.h"
#include "records/history.h"

namespace dv::test {

namespace {

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct HistoryReplay : GameFixture {
    // A 3-point match played to its end by "End game"; its games.
    int PlayAMatch() {
        S().Match.MatchLength = 3;
        int games = 0;
        do {
            PlayGameToTheEnd();
            ++games;
            lastGameEnd = S().Board;
            G().PanelYesClick();
            EXPECT_TRUE(H().Settle());
        } while (S().Match.MatchInProgress && games < 20);
        return games;
    }
    TBoardState lastGameEnd; // the board as the match's last game ended
    std::filesystem::path ReplayOf(int row) {
        return Folder() / "Games" / MatchReplaysFolderName /
               (HistoryRowKey(G().History().Grid(), row) + ".gam");
    }
};

} // namespace

TEST_F(HistoryReplay, AFinishedMatchKeepsItsGamesAndReplaysThemOneAfterTheOther) {
    const int games = PlayAMatch();
    ASSERT_GT(games, 1) << "the seed's match has one game: the next game is not tried";
    const std::string kept = Read("Games/" + std::string(MatchReplaysFolderName) + "/" +
                                  HistoryRowKey(G().History().Grid(), 1) + ".gam");
    EXPECT_EQ(Occurrences(kept, " wins "), games) << kept;
    // Its text record too, for a review of the chosen match.
    const std::string record = G().HistoryMatchRecord(1);
    EXPECT_EQ(Occurrences(record, " Game "), games) << record;
    EXPECT_EQ(G().HistoryMatchRecord(2), "");

    ASSERT_TRUE(G().ReplayHistoryMatch(1));
    int results = 0;
    TBoardState shownAtTheEnd;
    for (int i = 0; i < 3 * games && S().Flags.ReplayActive; ++i) {
        ASSERT_TRUE(H().Settle());
        if (!S().Flags.MessageOpen) continue;
        EXPECT_EQ(S().OpenPanel.Title, "Game over");
        ++results;
        shownAtTheEnd = S().Board;
        G().PanelYesClick();
    }
    EXPECT_EQ(results, games);
    // Each game started afresh, so the last one ends where it ended in the match.
    EXPECT_TRUE(SamePosition(shownAtTheEnd, lastGameEnd));
    EXPECT_FALSE(S().Flags.ReplayActive);

    // A second match keeps its own; the first one's stays while its row is in the history.
    PlayAMatch();
    EXPECT_TRUE(std::filesystem::exists(ReplayOf(1)));
    EXPECT_TRUE(std::filesystem::exists(ReplayOf(2)));
    EXPECT_NE(ReplayOf(1), ReplayOf(2));
    EXPECT_EQ(G().HistoryMatchRecord(2), record);
}

TEST_F(HistoryReplay, AClearedHistorysMatchesStayForItsUndo) {
    PlayAMatch();
    const std::string first = G().HistoryMatchRecord(1);
    ASSERT_NE(first, "");
    ASSERT_TRUE(G().History().Clear(SystemGridRandom()));
    PlayAMatch(); // the next match's end keeps what Undo can bring back
    ASSERT_TRUE(G().History().UndoClear(SystemGridRandom()));
    EXPECT_EQ(G().HistoryMatchRecord(1), first);
    EXPECT_TRUE(G().ReplayHistoryMatch(1));
}

TEST_F(HistoryReplay, EscapeEndsTheReplayWhereItStands) {
    PlayAMatch();
    ASSERT_TRUE(G().ReplayHistoryMatch(1));
    ASSERT_TRUE(H().Settle());
    if (S().Flags.MessageOpen) G().PanelYesClick(); // the first game's result
    G().ReplayStepForward();
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Flags.ReplayActive);
    const TMainBoard shown = S().Board;
    ASSERT_FALSE(S().Flags.MessageOpen) << S().OpenPanel.Line2;
    G().EndReplay();
    EXPECT_FALSE(S().Flags.ReplayActive);
    EXPECT_TRUE(SamePosition(S().Board, shown));
}

TEST_F(HistoryReplay, ARowWithoutKeptGamesAnEmptyRowAndAMatchUnderWayAreRefused) {
    PlayAMatch();
    std::filesystem::remove(ReplayOf(1)); // as a match finished by an older version
    EXPECT_FALSE(G().ReplayHistoryMatch(1));
    ASSERT_EQ(H().Dialogs.Failures.size(), 1u);
    EXPECT_NE(H().Dialogs.Failures[0].find("cannot be replayed"), std::string::npos);
    EXPECT_FALSE(G().ReplayHistoryMatch(5)); // no match in that row
    EXPECT_FALSE(S().Flags.ReplayActive);

    S().Match.MatchInProgress = 1;
    EXPECT_FALSE(G().ReplayHistoryMatch(1));
    EXPECT_FALSE(S().Flags.ReplayActive);
}

} // namespace dv::test
