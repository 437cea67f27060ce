// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_setup.h"

#include <cstdio>
#include <sstream>

namespace dv::test {

TBoardState BoardOf(const TurnSetup& s) {
    TBoardState b;
    int player = s.playerBar, computer = s.computerBar;
    for (const Stack& st : s.player) {
        b.PointCount[st.point] = static_cast<uint8_t>(st.count);
        b.PointOwner[st.point] = PlayerSide;
        player += st.count;
    }
    for (const Stack& st : s.computer) {
        b.PointCount[st.point] = static_cast<uint8_t>(st.count);
        b.PointOwner[st.point] = ComputerSide;
        computer += st.count;
    }
    b.PlayerBar = static_cast<uint8_t>(s.playerBar);
    b.ComputerBar = static_cast<uint8_t>(s.computerBar);
    b.PlayerOff = static_cast<uint8_t>(CheckersPerSide - player);
    b.ComputerOff = static_cast<uint8_t>(CheckersPerSide - computer);
    return b;
}

TTurnSnapshot SnapshotOf(const TurnSetup& s) {
    TMainBoard b;
    static_cast<TBoardState&>(b) = BoardOf(s);
    b.Dice1 = static_cast<uint8_t>(s.dice1);
    b.Dice2 = static_cast<uint8_t>(s.dice2);
    TTurnSnapshot snap;
    TakeSnapshot(snap, b, 1, s.playerToMove ? 1 : 0, 0, 1);
    return snap;
}

TurnSetup Mirrored(const TurnSetup& s) {
    TurnSetup m = s;
    m.player.clear();
    m.computer.clear();
    for (const Stack& st : s.computer)
        m.player.push_back({25 - st.point, st.count});
    for (const Stack& st : s.player)
        m.computer.push_back({25 - st.point, st.count});
    m.playerBar = s.computerBar;
    m.computerBar = s.playerBar;
    m.playerToMove = !s.playerToMove;
    return m;
}

TPlay MirroredPlay(const TPlay& play) {
    TPlay m = play;
    for (TMove& pair : m.Pair)
        if (pair.Die != 0) pair.Point = static_cast<uint8_t>(25 - pair.Point);
    return m;
}

TPlay PlayFromText(const std::string& text) {
    TPlay play;
    std::istringstream in(text);
    std::string pair;
    for (int k = 0; k < 4 && std::getline(in, pair, ','); ++k) {
        int point = 0, die = 0;
        std::sscanf(pair.c_str(), " %d-%d", &point, &die);
        play.Pair[k] = TMove{static_cast<uint8_t>(point), static_cast<uint8_t>(die)};
    }
    return play;
}

ListedPlays::ListedPlays(const TurnSetup& s) : snap_(SnapshotOf(s)) {
    GeneratePlays(snap_, s.playerToMove ? Side::Player : Side::Computer, *list_);
}

std::vector<std::string> ListedPlays::PlayText() const {
    std::vector<std::string> out;
    for (const TPlay& p : list_->Plays())
        out.push_back(FormatPlayPairs(p));
    return out;
}

std::vector<std::string> ListedPlays::MaximalText() const {
    std::vector<std::string> out;
    const int longest = PlayDiceTotal(list_->Longest());
    for (const TPlay& p : list_->Plays())
        if (longest > 0 && PlayDiceTotal(p) == longest) out.push_back(FormatPlayPairs(p));
    return out;
}

} // namespace dv::test
