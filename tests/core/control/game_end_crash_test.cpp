// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game cut short by a crash at any moment: the program is stopped before each of the
// file changes the end of the game makes, in turn, and started again. The next start has every
// record of that game exactly once: the game is resumed and ends again when the players file
// had not saved its end yet, else what the end had still to write is written at start-up.
#include <system_error>

#include "game_fixture.h"
#include "records/game_end_journal.h"
#include "records/game_records.h"
#include "records/history.h"

namespace dv::test {

namespace {

struct Crash {};

// While it lives, the program "dies" (throws Crash) just before its stopAt-th file change from
// now on; Count() tells how many changes came meanwhile.
class CrashAtChange {
  public:
    explicit CrashAtChange(int stopAt) {
        SetBeforeFileChange([this, stopAt] {
            if (++count_ == stopAt) throw Crash{};
        });
    }
    ~CrashAtChange() { SetBeforeFileChange({}); }
    CrashAtChange(const CrashAtChange&) = delete;
    CrashAtChange& operator=(const CrashAtChange&) = delete;
    int Count() const { return count_; }

  private:
    int count_ = 0;
};

struct EndCase {
    const char* Name;
    uint32_t MatchLength; // 1: the game ends the match; 5: the match goes on
};

class GameEndCrash : public GameFixture, public ::testing::WithParamInterface<EndCase> {
  protected:
    void SetOptions() {
        S().Match.MatchLength = 3; // the setting; the match keeps its own length
        Settings().LogFile = 1;
        Settings().ForcedMoves = 0;
    }
    // A new match game, then the Player's last two checkers on his 24-point with 6-5 rolled
    // (the Computer has borne off none: a gammon), stored as a roll stores it.
    void UpToTheLastRoll() {
        SetOptions();
        S().Match.MatchLength = GetParam().MatchLength;
        G().PlayClick();
        ASSERT_TRUE(H().Settle());
        SetPosition({{{24, 2}}, {{1, 5}, {2, 5}, {3, 5}}});
        Rolled(PlayerSide, 6, 5);
        G().StoreResumeData();
    }
    // Bears both checkers off; the game timer then ends the game.
    void BearOff() {
        for (int i = 0; i < 2; ++i) {
            BoardHit hit;
            hit.Slot = Slot(24);
            G().BoardClicked(LeftButton, hit);
            if (!H().Settle()) throw Crash{};
        }
    }
    // The data folder as a fresh installation has it.
    void FreshFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
        DataPaths{Folder(), Folder()}.EnsureFolders();
        Restart();
    }
    int Lines(const std::string& file, const std::string& start) {
        int n = 0;
        for (const std::string& line : GameFixture::Lines(file))
            n += line.rfind(start, 0) == 0;
        return n;
    }
};

} // namespace

TEST_P(GameEndCrash, EveryRecordOfTheGameStandsOnceWhereverTheProgramDied) {
    const bool matchEnds = GetParam().MatchLength == 1;
    int changes = 0;
    {
        UpToTheLastRoll();
        CrashAtChange counting(0);
        BearOff();
        ASSERT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
        changes = counting.Count();
    }
    ASSERT_GT(changes, 5);
    for (int stopAt = 1; stopAt <= changes; ++stopAt) {
        SCOPED_TRACE("died before change " + std::to_string(stopAt) + " of " +
                     std::to_string(changes));
        FreshFolder();
        UpToTheLastRoll();
        bool died = false;
        try {
            CrashAtChange crash(stopAt);
            BearOff();
        } catch (const Crash&) {
            died = true;
        }
        ASSERT_TRUE(died);

        Restart();
        SetOptions();
        G().RestoreUnfinishedMatch();
        if (S().Match.MatchInProgress) {
            EXPECT_EQ(S().Match.MatchLength, GetParam().MatchLength);
        }
        const bool resumed = S().Flags.ResumePending;
        if (resumed) { // the end was not saved: the game ends again
            G().BoardEntered();
            G().PanelYesClick();
            ASSERT_TRUE(H().Settle());
            ASSERT_EQ(S().Match.PlayerTurn, 1);
            BearOff();
            ASSERT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
            G().PanelYesClick();
            ASSERT_TRUE(H().Settle());
        }
        EXPECT_EQ(S().Match.MatchInProgress, !matchEnds);
        EXPECT_FALSE(std::filesystem::exists(Folder() / GameEndJournalFileName));

        const TStatistics& c = LoadStatistics(Folder());
        EXPECT_EQ(c, G().Statistics().Counters());
        EXPECT_EQ(c.GamesPlayed, 1);
        EXPECT_EQ(c.PlayerGamesWon, 1);
        EXPECT_EQ(c.MatchesPlayed, matchEnds ? 1 : 0);
        EXPECT_EQ(c.PlayerMatchesWon, matchEnds ? 1 : 0);
        TGrid history;
        LoadHistory(Folder(), history);
        EXPECT_EQ(history.Cell(2, 1), matchEnds ? "2 - 0" : "");
        EXPECT_EQ(history.Cell(2, 2), "");
        EXPECT_EQ(Lines("dvnlog.txt", "Game finished at: "), 1);
        EXPECT_EQ(Lines("dvnlog.txt", ">>>>>>>> Match ended at: "), matchEnds ? 1 : 0);
        EXPECT_EQ(Lines("dvnlog.txt", "Game resumed at: "), resumed ? 1 : 0);
        EXPECT_EQ(Lines("dvnlog.txt", "******** Match of "), 1);
        const std::string log = Read("dvnlog.txt");
        EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
        EXPECT_EQ(Lines("Games/dvn.gam", "Player wins 2"), 1);
        EXPECT_EQ(Read("Games/last.gam"), Read("Games/dvn.gam"));
        // The match's stream holds its one game once, and so does its replay from the history.
        EXPECT_EQ(Read(std::string("Games/") + MatchStreamFileName), Read("Games/dvn.gam"));
        if (matchEnds) {
            EXPECT_EQ(Read(std::string("Games/") + MatchReplaysFolderName + "/" +
                           HistoryRowKey(history, 1) + ".gam"),
                      Read("Games/dvn.gam"));
        }
        int wins = 0;
        for (const std::string& line : GameFixture::Lines("Games/dvn.txt"))
            wins += line.find("  Wins 2 points") != std::string::npos;
        EXPECT_EQ(wins, 1);
        TGrid players;
        ASSERT_TRUE(LSG(players, Folder() / "users.txt"));
        EXPECT_EQ(players.Cell(ColResumeData, 1), matchEnds ? "" : "1 0 ");
        EXPECT_EQ(players.Cell(ColPlayerScore, 1), matchEnds ? "0" : "2");
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(TheMatchEndsOrGoesOn, GameEndCrash,
                         ::testing::Values(EndCase{"MatchOver", 1}, EndCase{"MatchGoesOn", 5}),
                         [](const auto& tested) { return std::string(tested.param.Name); });

} // namespace dv::test
