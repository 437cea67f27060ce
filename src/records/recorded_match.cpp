// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/recorded_match.h"

#include <cctype>
#include <memory>
#include <sstream>

#include "ai/play_outcomes.h"
#include "engine/side_rules.h"
#include "model/match_state.h"
#include "records/game_stream_reader.h"

namespace dv {

namespace {

constexpr std::size_t RecordColumnWidth = 28; // the text record's column, as it writes it
constexpr unsigned long MaxRecordedMatchLength = 64;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// One checker of side moved on b: from 0 is the bar, to 0 is off. False when no checker of the
// side is there or the point is held by the opponent.
bool MakeStep(TBoardState& b, bool player, int from, int to) {
    const uint8_t own = player ? PlayerSide : ComputerSide;
    uint8_t& bar = player ? b.PlayerBar : b.ComputerBar;
    if (from < 0 || from > 24 || to < 0 || to > 24) return false;
    if (from == 0) {
        if (bar == 0) return false;
        --bar;
    } else {
        if (b.PointCount[from] == 0 || b.PointOwner[from] != own) return false;
        --b.PointCount[from];
    }
    if (to == 0) {
        uint8_t& off = player ? b.PlayerOff : b.ComputerOff;
        ++off;
        return true;
    }
    if (b.PointCount[to] >= 2 && b.PointOwner[to] != own) return false;
    player ? Land(b, Side::Player, to) : Land(b, Side::Computer, to);
    return true;
}

// Checks plays against the rules with lists made once.
class PlayChecker {
  public:
    PlayChecker()
        : plays_(std::make_unique<PlayList>()), outcomes_(std::make_unique<PlayOutcomes>()) {}
    // True when after is a position the roll's legal plays leave.
    bool Legal(const TBoardState& before, int die1, int die2, bool player,
               const TBoardState& after) {
        outcomes_->Generate(*plays_, before, die1, die2, player);
        for (int i = 0; i < outcomes_->Count(); ++i)
            if (SamePosition((*outcomes_)[i].Board, after)) return true;
        return false;
    }

  private:
    std::unique_ptr<PlayList> plays_;
    std::unique_ptr<PlayOutcomes> outcomes_;
};

std::string LineError(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

const char* SideName(bool player) {
    return player ? "the Player" : "the Computer";
}

// ---- the game stream

bool ReadGameStream(const std::vector<std::string>& lines, TRecordedMatch& match,
                    std::string& error) {
    PlayChecker checker;
    TRecordedGame game;
    TBoardState board;
    SetInitialPosition(board);
    TRecordedCube cube;
    int order = 0;
    bool turnSeen = false, player = false;
    bool doubled = false, doubler = false; // the last double, not yet followed by its roll
    uint8_t dice1 = 0, dice2 = 0;          // the roll not yet played
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int number = static_cast<int>(n) + 1;
        if (Trimmed(lines[n]).empty()) break; // an empty line ends the stream
        const TStreamLine read = ReadStreamLine(lines[n]);
        switch (read.Kind) {
        case StreamLineKind::Turn:
            turnSeen = true;
            player = read.PlayerTurn;
            dice1 = dice2 = 0;
            doubled = doubled && doubler == player;
            break;
        case StreamLineKind::Dice:
            if (!turnSeen) return error = LineError(number, "a roll before any turn"), false;
            if (read.Dice1 < 1 || read.Dice1 > 6 || read.Dice2 < 1 || read.Dice2 > 6)
                return error = LineError(number, "the dice cannot be read"), false;
            dice1 = read.Dice1;
            dice2 = read.Dice2;
            break;
        case StreamLineKind::Moves: {
            if (dice1 == 0) return error = LineError(number, "a play without a roll"), false;
            if (!read.PlayReadable)
                return error = LineError(number, "the play cannot be read"), false;
            TBoardState after = board;
            bool made = true;
            for (const TMove& m : read.Play.Pair) {
                if (m.Die == 0 || !made) continue;
                const bool entry = (player ? after.PlayerBar : after.ComputerBar) > 0;
                const int to = entry ? m.Point : player ? m.Point + m.Die : m.Point - m.Die;
                made = MakeStep(after, player, entry ? 0 : m.Point, to >= 1 && to <= 24 ? to : 0);
            }
            if (!made || !checker.Legal(board, dice1, dice2, player, after))
                return error = LineError(number, "not a legal play of " + std::to_string(dice1) +
                                                     "-" + std::to_string(dice2) + " for " +
                                                     SideName(player)),
                       false;
            game.Turns.push_back({player, dice1, dice2, board, after, number, ++order, cube,
                                  doubled && doubler == player, game.Turns.empty()});
            board = after;
            dice1 = dice2 = 0;
            doubled = false;
            break;
        }
        case StreamLineKind::Double: {
            doubler = !read.PlayerTakes;
            if (dice1 != 0 || doubled || cube.Value >= MaxCubeValue)
                return error = LineError(number, "a double out of turn"), false;
            if (cube.Value > 1 && cube.PlayerOwns != doubler)
                return error = LineError(number, "a double with the other side's cube"), false;
            game.Doubles.push_back({doubler, read.Accepted, board, cube, number, number, ++order});
            doubled = true;
            if (read.Accepted) cube = {2 * cube.Value, !doubler};
            break;
        }
        case StreamLineKind::Result:
            n = lines.size(); // the game is over: nothing after it counts
            break;
        case StreamLineKind::Other:
            return error = LineError(number, "not a line of a game stream"), false;
        }
    }
    match.Games.push_back(std::move(game));
    return true;
}

// ---- the text record

bool IsDiceEntry(const std::string& token) {
    return token.size() == 3 && token[2] == ':' && token[0] >= '1' && token[0] <= '6' &&
           token[1] >= '1' && token[1] <= '6';
}

bool StartsEntry(const std::string& token) {
    return IsDiceEntry(token) || token == "Doubles" || token == "Takes" || token == "Drops" ||
           token == "Wins";
}

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;)
        tokens.push_back(t);
    return tokens;
}

// "a/b" in the side's own numbering (25 the bar, 0 off) as absolute points (0 for both).
bool ReadStep(const std::string& token, bool player, int& from, int& to) {
    const std::size_t slash = token.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == token.size() || slash > 2 ||
        token.size() - slash - 1 > 2)
        return false;
    for (std::size_t i = 0; i < token.size(); ++i)
        if (i != slash && !std::isdigit(static_cast<unsigned char>(token[i]))) return false;
    const int a = std::stoi(token.substr(0, slash)), b = std::stoi(token.substr(slash + 1));
    if (a < 1 || a > 25 || b < 0 || b >= a) return false;
    auto absolute = [player](int own) {
        return own == 25 || own == 0 ? 0 : player ? 25 - own : own;
    };
    from = absolute(a);
    to = absolute(b);
    return true;
}

class TextRecordReader {
  public:
    TextRecordReader(TRecordedMatch& match, std::string& error) : match_(match), error_(error) {}

    bool Read(const std::vector<std::string>& lines) {
        for (std::size_t n = 0; n < lines.size(); ++n)
            if (!ReadLine(lines[n], static_cast<int>(n) + 1)) return false;
        return true;
    }

  private:
    bool Fail(int line, const std::string& what) {
        error_ = LineError(line, what);
        return false;
    }

    bool ReadLine(const std::string& raw, int number) {
        const std::string line = Trimmed(raw);
        if (line.empty()) return true;
        if (line.size() > 12 && line.compare(line.size() - 12, 12, " point match") == 0) {
            const unsigned long length = std::strtoul(line.c_str(), nullptr, 10);
            if (length > MaxRecordedMatchLength)
                return Fail(number, "a match longer than " +
                                        std::to_string(MaxRecordedMatchLength) + " points");
            match_.MatchLength = static_cast<uint32_t>(length);
            return true;
        }
        if (line.rfind("Game ", 0) == 0) {
            match_.Games.emplace_back();
            SetInitialPosition(board_);
            over_ = false;
            cube_ = {};
            order_ = 0;
            pending_ = Pending::None;
            return true;
        }
        if (line.rfind("Computer : ", 0) == 0) return ReadScores(line, number);
        std::size_t close = raw.find(')');
        const bool numbered =
            close != std::string::npos && close > 0 &&
            Trimmed(raw.substr(0, close)).find_first_not_of("0123456789") == std::string::npos;
        if (!numbered && raw.rfind("    ", 0) != 0)
            return Fail(number, "not a line of a match record");
        if (match_.Games.empty()) return Fail(number, "a play before the first game");
        if (over_) return Fail(number, "a line after the game's end");
        return ReadColumns(raw.substr(numbered ? close + 1 : 4), number);
    }

    bool ReadScores(const std::string& line, int number) {
        const std::size_t colon = line.rfind(" : ");
        if (colon == std::string::npos || colon < 11)
            return Fail(number, "the scores cannot be read");
        const std::string name = Trimmed(line.substr(11, colon - 11));
        const std::size_t space = name.find(' ');
        if (space != std::string::npos) match_.PlayerName = Trimmed(name.substr(space));
        if (match_.Games.empty()) return Fail(number, "the scores before the first game");
        TRecordedGame& game = match_.Games.back();
        game.ComputerScore = static_cast<int>(std::strtoul(line.c_str() + 11, nullptr, 10));
        game.PlayerScore = static_cast<int>(std::strtoul(line.c_str() + colon + 3, nullptr, 10));
        const int length = static_cast<int>(match_.MatchLength);
        if (length > 0 && (game.ComputerScore >= length || game.PlayerScore >= length))
            return Fail(number, "a score of the match's length or more");
        const int away = length - 1;
        const bool oneAway = away > 0 && (game.ComputerScore == away || game.PlayerScore == away);
        game.Crawford = oneAway && !oneAwaySeen_;
        oneAwaySeen_ = oneAwaySeen_ || oneAway;
        return true;
    }

    // The Computer's column on the left, the Player's on the right; either may be empty.
    bool ReadColumns(const std::string& content, int number) {
        const std::vector<std::string> tokens = Tokens(content);
        const bool leftEmpty = Trimmed(content.substr(0, RecordColumnWidth)).empty();
        std::size_t split = tokens.size();
        if (leftEmpty)
            split = 0;
        else
            for (std::size_t i = 1; i < tokens.size(); ++i)
                if (StartsEntry(tokens[i])) {
                    split = i;
                    break;
                }
        return ReadEntry({tokens.begin(), tokens.begin() + split}, false, number) &&
               ReadEntry({tokens.begin() + split, tokens.end()}, true, number);
    }

    bool ReadEntry(const std::vector<std::string>& t, bool player, int number) {
        if (t.empty()) return true;
        TRecordedGame& game = match_.Games.back();
        if (t[0] == "Doubles") {
            if (pending_ != Pending::None || cube_.Value >= MaxCubeValue ||
                (cube_.Value > 1 && cube_.PlayerOwns != player))
                return Fail(number, "a double out of turn");
            game.Doubles.push_back({player, false, board_, cube_, number, 0, ++order_});
            pending_ = Pending::Answer;
            return true;
        }
        if (t[0] == "Takes" || t[0] == "Drops") {
            if (pending_ != Pending::Answer || game.Doubles.back().Player == player)
                return Fail(number, "\"" + t[0] + "\" without a double to answer");
            TRecordedDouble& d = game.Doubles.back();
            d.Taken = t[0] == "Takes";
            d.AnswerLine = number;
            if (d.Taken) cube_ = {2 * cube_.Value, player};
            pending_ = d.Taken ? Pending::Roll : Pending::None;
            return true;
        }
        if (t[0] == "Wins") return over_ = true, true;
        if (!IsDiceEntry(t[0])) return Fail(number, "\"" + t[0] + "\" cannot be read");
        if (pending_ == Pending::Answer) return Fail(number, "a roll before the double's answer");
        const uint8_t high = static_cast<uint8_t>(t[0][0] - '0');
        const uint8_t low = static_cast<uint8_t>(t[0][1] - '0');
        TBoardState after = board_;
        std::string play;
        for (std::size_t i = 1; i < t.size(); ++i) {
            int from = 0, to = 0;
            if (!ReadStep(t[i], player, from, to) || !MakeStep(after, player, from, to))
                return Fail(number,
                            "\"" + t[i] + "\" is not a move " + SideName(player) + " can make");
            play += " " + t[i];
        }
        if (!checker_.Legal(board_, high, low, player, after))
            return Fail(number,
                        "\"" + t[0] + play + "\" is not a legal play for " + SideName(player));
        const bool doubled = pending_ == Pending::Roll;
        pending_ = Pending::None;
        game.Turns.push_back({player, high, low, board_, after, number, ++order_, cube_, doubled,
                              game.Turns.empty()});
        board_ = after;
        return true;
    }

    // What the last double waits for: its answer, then the doubler's roll.
    enum class Pending : uint8_t { None, Answer, Roll };

    TRecordedMatch& match_;
    std::string& error_;
    PlayChecker checker_;
    TBoardState board_;
    bool over_ = false;
    TRecordedCube cube_;
    int order_ = 0;
    Pending pending_ = Pending::None;
    bool oneAwaySeen_ = false;
};

} // namespace

bool ReadRecordedMatch(const std::string& text, TRecordedMatch& match, std::string& error) {
    match = TRecordedMatch{};
    const std::vector<std::string> lines = SplitLines(text);
    std::size_t first = 0;
    while (first < lines.size() && Trimmed(lines[first]).empty())
        ++first;
    const std::string head = first < lines.size() ? Trimmed(lines[first]) : std::string();
    bool read = false;
    if (head == "Player turn" || head == "Computer turn")
        read = ReadGameStream(lines, match, error);
    else if (head.size() > 12 && head.compare(head.size() - 12, 12, " point match") == 0)
        read = TextRecordReader(match, error).Read(lines);
    else
        error = "neither a game stream (.gam) nor a match record (.txt)";
    if (!read) return false;
    std::size_t turns = 0;
    for (const TRecordedGame& g : match.Games)
        turns += g.Turns.size();
    if (turns == 0) return error = "the record holds no play", false;
    return true;
}

} // namespace dv
