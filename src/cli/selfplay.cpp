// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/selfplay.h"

#include <csignal>
#include <cstring>
#include <iterator>
#include <ostream>

#include "cli/number_argument.h"
#include "cli/sync_once_per_game.h"
#include "control/headless_game.h"
#include "control/invariants.h"
#include "control/match_rules.h"
#include "control/state_for_setup.h"
#include "records/file_store.h"

namespace dv {

namespace {

// Steps of a game that the self-play gives as the Player would, from Play (or from the panel
// of a resumed game); false when the game did not come to rest or no result panel came.
bool PlayOneGame(HeadlessGame& h) {
    Game& g = h.G;
    if (g.State().Flags.ResumePending) {
        g.BoardEntered();
        g.PanelYesClick();
    } else {
        g.PlayClick();
    }
    if (!h.Settle()) return false;
    if (!g.State().Flags.MessageOpen) {
        g.EndGameClick();
        if (!h.Settle()) return false;
    }
    if (!g.State().Flags.MessageOpen || g.State().Flags.MessageCode != PanelCode::GameOver)
        return false;
    g.PanelYesClick();
    return h.Settle();
}

} // namespace

SelfplayResult PlaySelfplay(const SelfplayOptions& options) {
    SelfplayResult result;
    int64_t changes = 0;
    if (options.StopAtChange > 0)
        SetBeforeFileChange([&changes, stop = options.StopAtChange] {
            if (++changes == stop) std::raise(SIGKILL);
        });
    SyncOncePerGame sync;
    HeadlessGame h(options.DataDir, options.Seed);
    h.View.Keep = false;
    h.Sound.Keep = false;
    Game& g = h.G;
    // The log is kept as the game keeps it, "Game resumed" lines and all.
    if (options.Resume) {
        g.LoadStoredData([](TSettings& s) { s.LogFile = 1; });
    } else {
        SettingsForSetup(g).LogFile = 1;
        g.LoadRecords();
    }
    // A resumed match keeps its length.
    if (!g.State().Match.MatchInProgress) StateForSetup(g).Match.MatchLength = options.Length;
    const int played = options.Resume ? g.Statistics().Counters().MatchesPlayed : 0;
    g.AfterEveryMove = [&](const GameState& s) {
        ++result.Moves;
        const std::string problem = CheckGameInvariants(s);
        if (problem.empty()) return;
        if (result.Violations++ == 0)
            result.FirstViolation = "move " + std::to_string(result.Moves) + " of game " +
                                    std::to_string(result.Games + 1) + ": " + problem;
    };
    for (int match = played; match < options.Matches && result.Violations == 0; ++match) {
        if (options.MixedLengths && !g.State().Match.MatchInProgress)
            StateForSetup(g).Match.MatchLength = MatchLengths[match % std::size(MatchLengths)];
        do {
            if (!PlayOneGame(h)) {
                ++result.Violations;
                result.FirstViolation = "game " + std::to_string(result.Games + 1) +
                                        " did not come to its result panel";
                return result;
            }
            ++result.Games;
            if (!sync.SyncGame())
                h.Dialogs.Failures.push_back("The files of game " + std::to_string(result.Games) +
                                             " could not be synced to the disk.");
        } while (g.State().Match.MatchInProgress && result.Violations == 0);
        ++result.Matches;
    }
    result.SaveFailures = h.Dialogs.Failures;
    return result;
}

int RunSelfplay(int argc, char** argv, std::ostream& out, std::ostream& err) {
    SelfplayOptions options;
    for (int i = 2; i < argc; i += 2) {
        uint64_t value = 0;
        const bool hasValue = i + 1 < argc;
        const char* name = argv[i];
        if (hasValue && std::strcmp(name, "--data-dir") == 0) {
            options.DataDir = argv[i + 1];
        } else if (hasValue && ParseNumber(argv[i + 1], value) &&
                   std::strcmp(name, "--matches") == 0 && value >= 1 && value <= 1000000) {
            options.Matches = static_cast<int>(value);
        } else if (hasValue && std::strcmp(name, "--length") == 0 &&
                   std::strcmp(argv[i + 1], "mixed") == 0) {
            options.MixedLengths = true;
        } else if (hasValue && ParseNumber(argv[i + 1], value) &&
                   std::strcmp(name, "--length") == 0 && value <= 25 &&
                   IsMatchLength(static_cast<uint32_t>(value))) {
            options.Length = static_cast<uint32_t>(value);
        } else if (hasValue && ParseNumber(argv[i + 1], value) &&
                   std::strcmp(name, "--seed") == 0) {
            options.Seed = value;
        } else if (hasValue && ParseNumber(argv[i + 1], value) &&
                   std::strcmp(name, "--stop-at-change") == 0 && value >= 1 &&
                   value <= 1000000000) {
            options.StopAtChange = static_cast<int64_t>(value);
        } else if (hasValue && std::strcmp(name, "--resume") == 0 &&
                   (std::strcmp(argv[i + 1], "0") == 0 || std::strcmp(argv[i + 1], "1") == 0)) {
            options.Resume = argv[i + 1][0] == '1';
        } else {
            const bool known =
                std::strcmp(name, "--data-dir") == 0 || std::strcmp(name, "--matches") == 0 ||
                std::strcmp(name, "--length") == 0 || std::strcmp(name, "--seed") == 0 ||
                std::strcmp(name, "--stop-at-change") == 0;
            err << "selfplay: " << name;
            if (known && hasValue) err << ' ' << argv[i + 1];
            err << (!known     ? ": not an option\n"
                    : hasValue ? ": not a valid value\n"
                               : ": needs a value\n");
            return 2;
        }
    }
    if (options.DataDir.empty()) {
        err << "selfplay: --data-dir DIR is required\n";
        return 2;
    }
    if (!DataPaths{options.DataDir, options.DataDir}.EnsureFolders()) {
        err << "selfplay: cannot make the data folder " << options.DataDir << "\n";
        return 2;
    }
    const SelfplayResult r = PlaySelfplay(options);
    for (const std::string& failure : r.SaveFailures)
        err << "selfplay: " << failure << "\n";
    if (r.Violations)
        err << "selfplay: stopped at the first violation, " << r.FirstViolation << "\n";
    out << "selfplay: " << r.Matches << " matches, " << r.Games << " games, " << r.Moves
        << " moves, " << r.Violations << " invariant violations\n";
    return r.Violations == 0 ? 0 : 1;
}

} // namespace dv
