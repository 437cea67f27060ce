// SPDX-License-Identifier: GPL-3.0-or-later
// dorvanta-cli: the game's engine from the command line.
#include <cstring>
#include <iostream>

#include "cli/analyse_command.h"
#include "cli/bench_command.h"
#include "cli/duel.h"
#include "cli/hint_command.h"
#include "cli/position_id_command.h"
#include "cli/ranked_hint_command.h"
#include "cli/review_command.h"
#include "cli/selfplay.h"
#include "cli/verify_dice_command.h"
#include "program_version.h"
#include "records/file_store.h"
#ifdef DORVANTA_RENDER
#include "presentation/render_command.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: dorvanta-cli analyse [--level L] [--weights FILE] < positions\n"
    "       dorvanta-cli hint FILE.sav [--all [--level L] [--json] [--weights FILE]]\n"
    "       dorvanta-cli review FILE.gam|FILE.txt [--level L] [--json] [--weights FILE]\n"
    "                [--cube 0|1] [--jacoby 0|1]\n"
    "       dorvanta-cli position-id FILE.sav | --to-sav ID OUT.sav [--dice D1D2]\n"
    "       dorvanta-cli verify-dice RECORD SEED\n"
    "       dorvanta-cli bench [--level L] [--network FILE]\n"
    "       dorvanta-cli selfplay --matches N --length L|mixed --seed S --data-dir DIR [--resume "
    "1]\n"
    "                [--stop-at-change K]\n"
    "       dorvanta-cli duel LEVEL_A LEVEL_B --matches N --length L --seed S [--records DIR]\n"
    "                    [--cube 0|1] [--jacoby 0|1] [--network FILE] [--network-b FILE]\n"
    "       dorvanta-cli render POSITION.sav --board N [--checkers T] [--flip] [--out FILE.png]\n"
    "       dorvanta-cli --help | --version\n";

constexpr const char* kCommands =
    "\n"
    "Commands:\n"
    "  analyse   Reads positions from standard input, one a line, and writes one JSON report\n"
    "            a line (or {\"error\": ...} for a line it cannot read). A line holds the 58\n"
    "            numbers of a position file (.sav) in order, separated by spaces:\n"
    "              24 checker counts of points 1..24 (0..15), 24 owners of those points\n"
    "              (0 Computer, 1 Player), die 1 and die 2 (1..6), the side to move\n"
    "              (0 Computer, 1 Player), Player off, Computer off, Player bar,\n"
    "              Computer bar (0..15), cube value (1, 2, 4 .. 64), cube owner (0|1),\n"
    "              doubling cube in use (0|1);\n"
    "            then optional tokens, each at most once: match=N (1..64), pscore=N and\n"
    "            cscore=N (each below the match length), jacoby=0|1, inmatch=0|1.\n"
    "            It judges as the Classic Computer; --level beginner|strong|master judges\n"
    "            by that level instead and adds its chances and cubeful equities.\n"
    "  hint      The Computer's choice for the side to move in a position file; with --all\n"
    "            every distinct legal play ranked by the Strong evaluator, with equity,\n"
    "            difference and chances (--json: an object whose \"plays\" array holds one\n"
    "            entry per play, best first).\n"
    "  review    Judges every checker play and cube decision of a game stream (.gam) or\n"
    "            a match record (.txt) by the Strong evaluator: each side's error rate in\n"
    "            mEMG per unforced move and per cube decision, the plays and cube actions\n"
    "            marked doubtful (from 40 mEMG lost), error (80) or blunder (160) with the\n"
    "            best beside them, and the match's performance (--json: one object).\n"
    "            A record does not say its rules: the cube is taken to be in use, with the\n"
    "            Crawford rule and without the Jacoby rule, unless --cube 0 or --jacoby 1.\n"
    "            hint, review and analyse judge by the networks built into the program;\n"
    "            --weights FILE judges by the networks of that file instead.\n"
    "  position-id  Prints the Position ID and Match ID of a position file; with --to-sav\n"
    "            writes the position of an ID (\"POSITION:MATCH\", or a Position ID with the\n"
    "            Player on roll) as a position file, the roll from the Match ID or --dice.\n"
    "  verify-dice  Recomputes every roll of a text record of a match played with\n"
    "            verifiable dice from the seed shown at its end, and prints the seed's\n"
    "            commitment to compare with the one shown before the match.\n"
    "  bench     Times the Classic Computer's choice of play, the race odds and the cube\n"
    "            decisions on 408 fixed positions, each on its own: the median and worst\n"
    "            per position, doubles apart, and a signature of every decision. --level\n"
    "            strong (beginner, master) times and signs that level's plays and cube\n"
    "            decisions instead; --network FILE plays it with those weights.\n"
    "  selfplay  The Computer plays both sides for N matches in the data folder DIR and\n"
    "            checks the game's rules after every move; --resume 1 goes on with what\n"
    "            the data folder holds (a run that was stopped); --stop-at-change K\n"
    "            kills the run just before its K-th file change (a crash for tests).\n"
    "            It writes the files the game writes, but syncs them to the disk once per\n"
    "            game instead of at every save (the game itself syncs the players file at\n"
    "            every roll): a power loss may take the current game, a killed run never.\n"
    "  duel      N matches between two levels of the Computer (beginner, classic, strong,\n"
    "            master), A on the Computer's side, B on the Player's, each deciding its plays\n"
    "            and cube actions; prints the score and A's points per game with a 95 %\n"
    "            interval. --records DIR keeps each match as a text record (match-NNNN.txt,\n"
    "            the format GNU Backgammon imports), synced to the disk once per game like\n"
    "            selfplay's files. --network FILE plays the neural levels with those weights,\n"
    "            --network-b FILE level B alone (a network against another).\n"
    "  render    Draws a position file on board N (0..9) with checker set T (0..3) as PNG.\n"
    "\n"
    "Exit status: 0 on success, 1 when a command fails, 2 for bad arguments.\n";

int Usage() {
    std::cerr << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    dv::IgnoreFileSizeSignal();
    if (argc < 2) return Usage();
    const char* command = argv[1];
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "-h") == 0) {
        std::cout << kUsage << kCommands;
        return 0;
    }
    if (std::strcmp(command, "--version") == 0 || std::strcmp(command, "-v") == 0) {
        std::cout << "dorvanta-cli " << dv::kProgramVersion << '\n';
        return 0;
    }
    if (std::strcmp(command, "analyse") == 0)
        return dv::RunAnalyseCommand(argc, argv, std::cin, std::cout, std::cerr);
    if (std::strcmp(command, "hint") == 0 && argc == 3)
        return dv::RunHint(argv[2], std::cout, std::cerr);
    if (std::strcmp(command, "hint") == 0 && argc > 3)
        return dv::RunRankedHint(argc, argv, std::cout, std::cerr);
    if (std::strcmp(command, "review") == 0) return dv::RunReview(argc, argv, std::cout, std::cerr);
    if (std::strcmp(command, "verify-dice") == 0)
        return dv::RunVerifyDice(argc, argv, std::cout, std::cerr);
    if (std::strcmp(command, "position-id") == 0)
        return dv::RunPositionId(argc, argv, std::cout, std::cerr);
    if (std::strcmp(command, "bench") == 0) return dv::RunBench(argc, argv, std::cout, std::cerr);
    if (std::strcmp(command, "selfplay") == 0)
        return dv::RunSelfplay(argc, argv, std::cout, std::cerr);
    if (std::strcmp(command, "duel") == 0) return dv::RunDuel(argc, argv, std::cout, std::cerr);
    if (std::strcmp(command, "render") == 0) {
#ifdef DORVANTA_RENDER
        return dv::RunRender(argc - 2, argv + 2, std::cout, std::cerr);
#else
        std::cerr << "render: this dorvanta-cli is built without Qt\n";
        return 2;
#endif
    }
    if (std::strcmp(command, "hint") != 0)
        std::cerr << "dorvanta-cli: " << command << ": not a command\n";
    return Usage();
}
