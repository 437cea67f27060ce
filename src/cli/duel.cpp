// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/duel.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "ai/built_in_network.h"
#include "cli/level_judge.h"
#include "cli/number_argument.h"
#include "cli/sync_once_per_game.h"
#include "control/game_result.h"
#include "control/match_rules.h"
#include "control/random.h"
#include "engine/play_walk.h"
#include "engine/side_rules.h"
#include "records/game_records.h"

namespace dv {

namespace {

uint8_t OtherOf(uint8_t side) {
    return side == PlayerSide ? ComputerSide : PlayerSide;
}

// One match's records: the game's writers on a working data folder, the finished match's text
// record copied to the records folder.
class DuelRecords {
  public:
    DuelRecords(const std::filesystem::path& folder, std::string playerName)
        : on_(!folder.empty()), paths_{folder / ".duel", folder / ".duel"}, records_(paths_),
          playerName_(std::move(playerName)) {}

    bool Prepare() { return !on_ || paths_.EnsureFolders(); }
    void StartGame(const TMatchState& m) {
        if (on_) records_.StartGame(state_, m.GameNumber == 1);
    }
    void Dice(uint8_t side, int d1, int d2) {
        if (on_) GameRecords::AddDiceEntry(state_, side == PlayerSide, d1, d2);
    }
    void Moves(uint8_t side, const TPlay& play, int barAtStart, const TMatchState& m) {
        if (!on_) return;
        if (side == PlayerSide) {
            GameRecords::AddPlayerMoves(state_, play, barAtStart);
            Flush(m);
        } else {
            GameRecords::AddComputerMoves(state_, play, barAtStart);
        }
    }
    // The lines of a double as the game writes them; cube: the value offered.
    void Double(uint8_t doubler, int cube, bool taken, const TMatchState& m) {
        if (!on_) return;
        const std::string offer = "  Doubles => " + std::to_string(cube);
        const std::string answer = taken ? "  Takes" : "  Drops";
        if (doubler == ComputerSide) {
            state_.ComputerColumn = offer;
            state_.PlayerColumn = answer;
            Flush(m);
        } else {
            state_.PlayerColumn = offer;
            Flush(m);
            state_.ComputerColumn = answer;
        }
    }
    void Win(bool computerWins, int points, const TMatchState& m) {
        if (!on_) return;
        if (computerWins && !state_.ComputerColumn.empty() && state_.PlayerColumn.empty()) Flush(m);
        (computerWins ? state_.ComputerColumn : state_.PlayerColumn) =
            "  Wins " + std::to_string(points) + (points == 1 ? " point" : " points");
        Flush(m);
    }
    // Keeps the match's record as match-NNNN.txt.
    bool Keep(int match, std::string& error) {
        if (!on_) return true;
        char name[32];
        std::snprintf(name, sizeof name, "match-%04d.txt", match);
        std::error_code ec;
        const std::filesystem::path target = paths_.DataFolder.parent_path() / name;
        std::filesystem::copy_file(records_.RecordPath(), target,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) error = "cannot write " + target.string() + ": " + ec.message();
        return !ec;
    }

  private:
    void Flush(const TMatchState& m) {
        records_.FlushRecordLine(state_, RecordHeader{m.MatchLength, m.GameNumber, m.PlayerScore,
                                                      m.ComputerScore, playerName_});
    }
    bool on_;
    DataPaths paths_;
    GameRecords records_;
    TRecordState state_;
    std::string playerName_;
};

struct Side {
    LevelJudge* Judge;
    DuelSideCounts* Counts;
};

// Plays one game of the match; returns the points A won (negative: lost).
int PlayGame(Side computer, Side player, TMatchState& m, const TSettings& s, Random& dice,
             PlayList& plays, DuelRecords& records) {
    BeginGame(m);
    records.StartGame(m);
    TMainBoard b;
    SetInitialPosition(b);
    auto roll = [&] { return static_cast<int>(dice.Integer(6)) + 1; };
    const Random100 random = [&] { return static_cast<int>(dice.Integer(100)); };
    int d1 = roll(), d2 = roll();
    while (d1 == d2)
        d2 = roll();
    // One die each, the Player's first: the higher plays both.
    uint8_t side = d2 < d1 ? PlayerSide : ComputerSide;
    TRollCounts rolls;
    bool firstTurn = true;
    bool over = false;
    while (!over) {
        Side& mover = side == ComputerSide ? computer : player;
        Side& other = side == ComputerSide ? player : computer;
        m.PlayerTurn = side == PlayerSide;
        if (!firstTurn) {
            if (mover.Judge->Resigns(plays, b, side, m, s)) {
                ++mover.Counts->Resigns;
                GivesUp(static_cast<dv::Side>(side), b, m);
                break;
            }
            const bool playerDoubles = side == PlayerSide;
            if (DoublingRulesAllow(m, s, playerDoubles) && m.CubeValue < MaxCubeValue &&
                mover.Judge->Doubles(plays, b, side, m, s)) {
                ++mover.Counts->Doubles;
                const bool takes = other.Judge->Takes(plays, b, OtherOf(side), m, s);
                ++(takes ? other.Counts->Takes : other.Counts->Drops);
                records.Double(side, 2 * m.CubeValue, takes, m);
                if (!takes) {
                    DeclineDouble(b, m, !playerDoubles);
                    break;
                }
                AcceptDouble(m, !playerDoubles);
            }
            d1 = roll();
            d2 = roll();
        }
        firstTurn = false;
        ++(side == PlayerSide ? rolls.PlayerRolls : rolls.ComputerRolls);
        records.Dice(side, d1, d2);
        const int bar = side == PlayerSide ? b.PlayerBar : b.ComputerBar;
        const TPlay play = mover.Judge->Play(plays, b, d1, d2, side, m, s, rolls, random);
        ApplyPlay(b, play, side == PlayerSide);
        records.Moves(side, play, bar, m);
        b.PlayerPips = static_cast<uint16_t>(PipCount(b, dv::Side::Player));
        b.ComputerPips = static_cast<uint16_t>(PipCount(b, dv::Side::Computer));
        over = (side == PlayerSide ? b.PlayerOff : b.ComputerOff) == CheckersPerSide;
        side = OtherOf(side);
    }
    ScoreGame(b, m, s);
    const bool computerWon = ComputerWonGame(b);
    records.Win(computerWon, m.GamePoints, m);
    const int points = computerWon ? m.GamePoints : -static_cast<int>(m.GamePoints);
    m.GameInProgress = 0;
    AddGameToMatch(m, computerWon);
    return points;
}

} // namespace

DuelResult PlayDuel(const DuelOptions& o) {
    DuelResult r;
    std::string error;
    TNeuralWeights weightsB;
    if (!o.NetworkB.empty() && !LoadNeuralWeights(o.NetworkB, weightsB, error)) {
        r.Error = "the network of level B: " + error;
        return r;
    }
    auto a = LevelJudge::Make(o.A, o.Seed * 2 + 1, error);
    auto b =
        a ? LevelJudge::Make(o.B, o.Seed * 2 + 2, error, o.NetworkB.empty() ? nullptr : &weightsB)
          : nullptr;
    if (!a || !b) {
        r.Error = "the neural levels cannot play: " + error;
        return r;
    }
    TSettings s;
    s.DoublingCube = o.Cube;
    s.JacobyRule = o.Jacoby;
    s.CrawfordRule = 1;
    Random dice(o.Seed);
    auto plays = std::make_unique<PlayList>();
    SyncOncePerGame sync;
    for (int match = 1; match <= o.Matches; ++match) {
        DuelRecords records(o.Records, std::string(ComputerLevelName(o.B)));
        if (!records.Prepare()) {
            r.Error = "cannot make the records folder " + o.Records.string();
            return r;
        }
        TMatchState m;
        m.MatchLength = o.Length;
        do {
            r.GamePoints.push_back(
                PlayGame({a.get(), &r.A}, {b.get(), &r.B}, m, s, dice, *plays, records));
            ++r.Games;
            if (!sync.SyncGame()) {
                r.Error = "the records of game " + std::to_string(r.Games) +
                          " could not be synced to the disk";
                return r;
            }
        } while (m.MatchInProgress);
        ++r.Matches;
        r.MatchesWonA += m.ComputerScore >= m.MatchLength;
        if (!records.Keep(match, r.Error)) return r;
    }
    if (!o.Records.empty()) std::filesystem::remove_all(o.Records / ".duel");
    return r;
}

int RunDuel(int argc, char** argv, std::ostream& out, std::ostream& err) {
    DuelOptions o;
    if (argc < 4 || !ParseComputerLevel(argv[2], o.A) || !ParseComputerLevel(argv[3], o.B)) {
        err << "duel: usage: duel LEVEL_A LEVEL_B --matches N --length L --seed S [--records DIR]"
               " [--cube 0|1] [--jacoby 0|1] [--network FILE] [--network-b FILE]\n"
               "  levels: beginner, classic, strong, master\n";
        return 2;
    }
    for (int i = 4; i < argc; i += 2) {
        const char* name = argv[i];
        uint64_t value = 0;
        const bool hasValue = i + 1 < argc;
        const bool number = hasValue && ParseNumber(argv[i + 1], value);
        if (hasValue && std::strcmp(name, "--records") == 0)
            o.Records = argv[i + 1];
        else if (hasValue && std::strcmp(name, "--network") == 0)
            SetNetworkFile(argv[i + 1]);
        else if (hasValue && std::strcmp(name, "--network-b") == 0)
            o.NetworkB = argv[i + 1];
        else if (number && std::strcmp(name, "--matches") == 0 && value >= 1 && value <= 1000000)
            o.Matches = static_cast<int>(value);
        else if (number && std::strcmp(name, "--length") == 0 && value <= 25 &&
                 IsMatchLength(static_cast<uint32_t>(value)))
            o.Length = static_cast<uint32_t>(value);
        else if (number && std::strcmp(name, "--seed") == 0)
            o.Seed = value;
        else if (number && std::strcmp(name, "--cube") == 0 && value <= 1)
            o.Cube = value == 1;
        else if (number && std::strcmp(name, "--jacoby") == 0 && value <= 1)
            o.Jacoby = value == 1;
        else {
            err << "duel: " << name << (hasValue ? " " + std::string(argv[i + 1]) : "")
                << ": not a valid option or value\n";
            return 2;
        }
    }
    const DuelResult r = PlayDuel(o);
    if (!r.Error.empty()) {
        err << "duel: " << r.Error << "\n";
        return 1;
    }
    double sum = 0, squares = 0;
    for (int p : r.GamePoints) {
        sum += p;
        squares += static_cast<double>(p) * p;
    }
    const double n = static_cast<double>(r.Games);
    const double ppg = n > 0 ? sum / n : 0;
    const double variance = n > 1 ? (squares - sum * sum / n) / (n - 1) : 0;
    const double half = 1.96 * std::sqrt(variance / std::max(n, 1.0));
    const std::string nameA(ComputerLevelName(o.A)), nameB(ComputerLevelName(o.B));
    char line[200];
    out << "duel: " << nameA << " against " << nameB << ", " << r.Matches << " matches of "
        << o.Length << " points, " << r.Games << " games\n";
    out << "matches won: " << nameA << " " << r.MatchesWonA << ", " << nameB << " "
        << r.Matches - r.MatchesWonA << "\n";
    std::snprintf(line, sizeof line,
                  "points per game for %s: %+.3f (95%% interval %+.3f to %+.3f)\n", nameA.c_str(),
                  ppg, ppg - half, ppg + half);
    out << line;
    for (const auto& [name, c] : {std::pair{nameA, r.A}, std::pair{nameB, r.B}})
        out << name << ": " << c.Doubles << " doubles, " << c.Takes << " takes, " << c.Drops
            << " drops, " << c.Resigns << " resignations\n";
    return 0;
}

} // namespace dv
