// SPDX-License-Identifier: GPL-3.0-or-later
// The text record of a match is the common match format: GNU Backgammon, an independent
// program, imports every record the game writes without a warning and comes to the score of the
// game's log. The matches are played as a player plays them, with Auto pass turn on (a side on
// the bar against a closed board skips its turn), the cube (doubles taken and dropped, both
// ways), resignations of each kind (the Player's offers taken and declined, the Computer's
// resignations accepted and declined) and concessions, during a game and between two games.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <regex>

#include "game_fixture.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

// GNU Backgammon as Debian installs it, or on the PATH; empty when it is not installed.
std::string GnubgProgram() {
    for (const char* candidate : {"/usr/games/gnubg", "/usr/bin/gnubg"})
        if (::access(candidate, X_OK) == 0) return candidate;
    return {};
}

// What GNU Backgammon says when it imports the record: its whole output.
std::string ImportWithGnubg(const std::string& gnubg, const fs::path& record,
                            const fs::path& home) {
    const fs::path commands = home / "import.cmd";
    std::ofstream(commands) << "import mat " << record.string() << "\nshow score\n";
    const std::string command = "HOME='" + home.string() + "' '" + gnubg + "' -t -q -c '" +
                                commands.string() + "' 2>&1 </dev/null";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

// What the game did in the matches, so that the test knows every case came up.
struct Happened {
    int PlayerSkipped = 0;   // a Player turn passed by Auto pass turn
    int ComputerSkipped = 0; // a Computer turn passed so
    int DoubleAfterSkip = 0; // the Computer doubled right after a skipped Player turn
    int Takes = 0, Drops = 0, ConcededInGame = 0, ConcededBetween = 0;
    int Resigned[4] = {}; // the Player's resignations the Computer took, by kind 1..3
    int ResignDeclined = 0;
    int ComputerResigned = 0, ComputerResignDeclined = 0;
    bool EveryCase() const {
        return PlayerSkipped > 0 && DoubleAfterSkip > 0 && Takes > 0 && Drops > 0 &&
               ConcededInGame > 0 && ConcededBetween > 0 && Resigned[1] > 0 && Resigned[2] > 0 &&
               Resigned[3] > 0 && ResignDeclined > 0 && ComputerResigned > 0 &&
               ComputerResignDeclined > 0;
    }
};

// Counts the turns each side skipped in a finished game's stream, and the Computer's doubles
// that follow a skipped Player turn (the last turn line is the Computer's own).
void CountSkips(const std::string& stream, Happened& seen) {
    static const std::regex turn("(Player|Computer) turn");
    std::string previous;
    for (size_t start = 0; start < stream.size();) {
        size_t end = stream.find("\r\n", start);
        if (end == std::string::npos) end = stream.size();
        const std::string line = stream.substr(start, end - start);
        start = end + 2;
        if (line.rfind("Computer doubles", 0) == 0)
            seen.DoubleAfterSkip += previous == "Computer turn";
        if (!std::regex_match(line, turn)) continue;
        if (line == previous)
            (line == "Computer turn" ? seen.PlayerSkipped : seen.ComputerSkipped) += 1;
        previous = line;
    }
}

class GnubgImport : public GameFixture {
  protected:
    GnubgImport() {
        TSettings& s = Settings();
        s.LogFile = 1;
        s.AutoPassTurn = 1;
        s.DoublingCube = s.SavedDoublingCube = 1;
        s.CrawfordRule = s.SavedCrawfordRule = 1;
        s.ForcedMoves = 0;
        s.GameAutostart = 0; // the player starts each game, so there is a moment between games
    }

    void Settle() { ASSERT_TRUE(H().Settle()); }
    void ClickOffThePoints() {
        G().BoardClicked(LeftButton, BoardHit{});
        Settle();
    }
    // One step of a player who answers the panels, rolls, doubles now and then, lets the
    // Computer play his rolls (Move), resigns or concedes now and then.
    void PlayerStep(std::mt19937& random, Happened& seen) {
        const GameState& s = G().State();
        const int dice = std::uniform_int_distribution<int>(0, 999)(random);
        if (s.Flags.MessageOpen) {
            switch (s.Flags.MessageCode) {
            case PanelCode::ComputerDoubles:
                if (dice < 600) {
                    ++seen.Takes;
                    G().PanelYesClick();
                } else {
                    ++seen.Drops;
                    G().PanelNoClick();
                }
                break;
            case PanelCode::Resign: { // the kind marked is offered
                const uint8_t kind = s.Match.ResignedKind;
                G().PanelYesClick();
                if (s.Flags.MessageCode == PanelCode::ResignDeclined)
                    ++seen.ResignDeclined;
                else
                    ++seen.Resigned[kind];
                break;
            }
            case PanelCode::ComputerResigns:
                if (dice < 700) {
                    ++seen.ComputerResigned;
                    G().PanelYesClick();
                } else {
                    ++seen.ComputerResignDeclined;
                    G().PanelNoClick();
                }
                break;
            case PanelCode::PlayerDoubles: { // the Computer answers the Player's double
                const uint8_t cube = s.Match.CubeValue;
                G().PanelYesClick();
                seen.Takes += s.Match.CubeValue > cube;
                seen.Drops += !s.Match.GameInProgress;
                break;
            }
            default:
                G().PanelYesClick();
                break;
            }
            return Settle();
        }
        if (!s.Match.GameInProgress) {
            if (s.Match.MatchInProgress && dice < 250) {
                ++seen.ConcededBetween;
                G().StopClick(); // between games: the concession of the match
                return;
            }
            G().PlayClick();
            return Settle();
        }
        // Far behind in the race the player resigns more often (and the Computer may decline).
        const bool farBehind = s.Board.PlayerPips > s.Board.ComputerPips + 60;
        if (dice < (farBehind ? 30 : 6)) {
            G().StopClick();
            for (int more = dice % 3; more > 0; --more)
                G().StopClick(); // P marks the next kind
            return;
        }
        if (dice >= 50 && dice < 58) {
            ++seen.ConcededInGame;
            G().ConcedeKey();
            return;
        }
        if (s.Match.PlayerTurn == 0) { // the Player is to roll
            if (dice < 120) {
                G().DoubleKey();
                if (G().State().Flags.MessageOpen) return;
            }
            return ClickOffThePoints();
        }
        const bool movesLeft = s.Board.DiceLeft[1] != 0;
        if (movesLeft) {
            G().MoveClick();
            Settle();
        }
        ClickOffThePoints();
    }
};

} // namespace

TEST_F(GnubgImport, EveryRecordImportsWithoutAWarningAndWithTheLogsScore) {
    const std::string gnubg = GnubgProgram();
    if (gnubg.empty()) GTEST_SKIP() << "GNU Backgammon (Debian package gnubg) is not installed";
    const fs::path home = Folder() / "gnubg-home";
    fs::create_directories(home);
    std::mt19937 random(10); // a seed under which every case comes up
    Happened seen;
    // Matches of these lengths in turn, until every case has come up (at most MostMatches).
    const uint32_t lengths[] = {5, 7, 3, 9, 5, 7, 11, 5};
    constexpr size_t MostMatches = 60;
    for (size_t match = 0; match < MostMatches && !seen.EveryCase(); ++match) {
        SCOPED_TRACE("match " + std::to_string(match + 1));
        S().Match.MatchLength = lengths[match % std::size(lengths)];
        const int64_t logBefore = fs::exists(Folder() / "dvnlog.txt")
                                      ? static_cast<int64_t>(fs::file_size(Folder() / "dvnlog.txt"))
                                      : 0;
        G().PlayClick();
        Settle();
        std::string lastStream;
        for (int step = 0; step < 20000; ++step) {
            const GameState& s = G().State();
            if (s.Flags.MessageOpen && s.Flags.MessageCode == PanelCode::GameOver &&
                Read("Games/last.gam") != lastStream) {
                lastStream = Read("Games/last.gam");
                CountSkips(lastStream, seen);
            }
            if (!s.Match.MatchInProgress && !s.Flags.MessageOpen) break;
            PlayerStep(random, seen);
        }
        ASSERT_FALSE(G().State().Match.MatchInProgress) << "the match did not end";
        // The score of the match's last game as the log has it: "... P - C".
        const std::string log = Read("dvnlog.txt").substr(static_cast<size_t>(logBefore));
        static const std::regex gameLine("Game finished at: [^\\r]*   ([0-9]+) - ([0-9]+)\\r\\n");
        std::string player, computer;
        for (std::sregex_iterator it(log.begin(), log.end(), gameLine), end; it != end; ++it) {
            player = (*it)[1];
            computer = (*it)[2];
        }
        ASSERT_FALSE(player.empty()) << log;

        const fs::path record = home / ("match" + std::to_string(match + 1) + ".txt");
        fs::copy_file(Folder() / "Games/dvn.txt", record, fs::copy_options::overwrite_existing);
        const std::string output = ImportWithGnubg(gnubg, record, home);
        for (const char* warning : {"Invalid", "nrecognised", "nrecognized", "arning", "rror"})
            EXPECT_EQ(output.find(warning), std::string::npos)
                << warning << " in what GNU Backgammon says of\n"
                << Read("Games/dvn.txt") << "\n"
                << output;
        static const std::regex score("The score \\(after [0-9]+ games?\\) is: Computer ([0-9]+), "
                                      "Player ([0-9]+)");
        std::smatch read;
        ASSERT_TRUE(std::regex_search(output, read, score)) << output;
        EXPECT_EQ(read[1], computer) << Read("Games/dvn.txt");
        EXPECT_EQ(read[2], player) << Read("Games/dvn.txt");
    }
    // Every case the record must write came up.
    EXPECT_GT(seen.PlayerSkipped, 0);
    EXPECT_GT(seen.DoubleAfterSkip, 0);
    EXPECT_GT(seen.Takes, 0);
    EXPECT_GT(seen.Drops, 0);
    for (int kind = 1; kind <= 3; ++kind)
        EXPECT_GT(seen.Resigned[kind], 0) << kind;
    EXPECT_GT(seen.ResignDeclined, 0);
    EXPECT_GT(seen.ComputerResigned, 0);
    EXPECT_GT(seen.ComputerResignDeclined, 0);
    EXPECT_GT(seen.ConcededInGame, 0);
    EXPECT_GT(seen.ConcededBetween, 0);
}

} // namespace dv::test
