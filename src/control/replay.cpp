// Replay of a recorded game: the stream's lines are performed one per tick of the replay
// timer, from the starting position, with the normal move animation. Nothing is recorded,
// counted or rated meanwhile.
#include <cctype>
#include <filesystem>

#include "control/drawing_guard.h"
#include "control/game.h"
#include "records/file_store.h"

namespace dv {

namespace {

bool Has(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

// The (point, die) pairs of a "Moves" line: every run of digits is a number, up to eight. A
// number no play can hold (a point past 24, a die past 6) makes the line unreadable.
bool ParseMovePairs(const std::string& line, TPlay& play) {
    int numbers[8] = {};
    int count = 0;
    for (std::size_t i = 0; i < line.size() && count < 8;) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        long value = 0;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
            value = value * 10 + (line[i] - '0');
            if (value > 255) return false;
            ++i;
        }
        numbers[count++] = static_cast<int>(value);
    }
    for (int k = 0; k < 4; ++k) {
        if (numbers[2 * k] > 24 || numbers[2 * k + 1] > 6) return false;
        play.Pair[k] =
            TMove{static_cast<uint8_t>(numbers[2 * k]), static_cast<uint8_t>(numbers[2 * k + 1])};
    }
    return true;
}

} // namespace

void Game::LoadGameForReplay() {
    if (!IsIdle()) return;
    if (S.Match.GameInProgress || S.Match.MatchInProgress) return ErrorClick();
    const FileDialogAnswer answer =
        ports_.Dialogs.Open({"Load a game", "*.gam|*.gam", "gam", ports_.Paths.Games()});
    if (!answer.Accepted) return;
    std::string bytes;
    if (!ReadWholeFile(answer.Path, bytes)) {
        ErrorClick();
        return ports_.Dialogs.ReportFailure("The game " + answer.Path.string() +
                                            " could not be read.");
    }
    StartReplay(bytes);
}

void Game::StartReplay(const std::string& fileText) {
    TReplayState& r = S.Replay;
    r.Text.clear();
    // Lines end in CR LF, LF or CR alone.
    std::size_t start = 0;
    while (start < fileText.size()) {
        std::size_t end = fileText.find_first_of("\r\n", start);
        if (end == std::string::npos) end = fileText.size();
        r.Text += fileText.substr(start, end - start) + '\n';
        start = end + (fileText.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    r.Position = 1;
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    f.AutoFinish = 0;
    m.MatchInProgress = 0;
    S.GameStartTime = ports_.Time.Now();
    f.PlayerPassed = 0;
    f.ComputerPassed = 0;
    SetUpGameStart();
    {
        DrawingGuard drawing(f);
        ports_.View.RedrawBoard(true);
    }
    S.PlayerRolls = 1;
    S.ComputerRolls = 1;
    f.ReplayActive = 1;
    f.ReplayTimerOn = 1;
}

bool Game::NextReplayLine() {
    TReplayState& r = S.Replay;
    if (r.Text.size() < 3 || r.Position > r.Text.size()) return false;
    std::size_t end = r.Text.find('\n', r.Position - 1);
    if (end == std::string::npos) end = r.Text.size();
    r.CurrentLine = r.Text.substr(r.Position - 1, end - (r.Position - 1));
    r.Position = end + 2;
    return !r.CurrentLine.empty();
}

void Game::ReplayTick() {
    ControllerFlags& f = S.Flags;
    if (!f.ReplayTimerOn || f.Busy) return;
    if (!NextReplayLine()) {
        S.Match.GameInProgress = 0;
        S.Match.ComputerResigned = 0;
        f.ReplayActive = 0;
        f.ReplayTimerOn = 0;
        f.Busy = 0;
        return;
    }
    f.Busy = 1;
    PlayReplayLine();
}

void Game::PlayReplayLine() {
    const std::string& line = S.Replay.CurrentLine;
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    if (Has(line, "Player turn") || Has(line, "Computer turn")) {
        m.PlayerTurn = Has(line, "Player turn");
        f.Busy = 0;
    } else if (Has(line, "Dice")) {
        ReplayDice(line);
    } else if (!Has(line, "Moves")) {
        if (Has(line, "Player doubles") || Has(line, "Computer doubles")) {
            ReplayDouble(line, Has(line, "Computer doubles"));
        } else if (Has(line, "Computer wins") || Has(line, "Player wins")) {
            ShowMessagePanel(Panel::ReplayResult, "", line, ""); // Busy stays until confirmed
        } else {
            f.Busy = 0;
        }
    } else {
        ReplayMoves(line);
    }
}

void Game::ReplayDice(const std::string& line) {
    const std::size_t colon = line.find(':');
    auto die = [&](std::size_t i) {
        return i < line.size() && line[i] >= '1' && line[i] <= '6' ? line[i] - '0' : 0;
    };
    const int d1 = colon == std::string::npos || colon == 0 ? 0 : die(colon - 1);
    const int d2 = colon == std::string::npos ? 0 : die(colon + 1);
    if (d1 && d2) {
        S.Board.Dice1 = static_cast<uint8_t>(d1);
        S.Board.Dice2 = static_cast<uint8_t>(d2);
        SetDiceLeft(S.Board);
        DrawRolledDice(S.Match.PlayerTurn ? PlayerSide : ComputerSide, true);
        Delay(500);
    }
    S.Flags.Busy = 0;
}

void Game::ReplayDouble(const std::string& line, bool playerTakes) {
    if (Has(line, "accepted") && S.Match.CubeValue >= MaxCubeValue) {
        ErrorClick(); // no cube goes past 64: the line is skipped
        S.Flags.Busy = 0;
        return;
    }
    ShowMessagePanel(Panel::ReplayDouble, "", line, "");
    Delay(1500);
    S.Flags.MessageOpen = 0;
    {
        DrawingGuard drawing(S.Flags);
        ports_.View.HideMessagePanel();
    }
    if (Has(line, "accepted")) {
        S.Match.CubeValue *= 2;
        S.Match.CubeOwner = playerTakes ? 1 : 0;
        DrawingGuard drawing(S.Flags);
        ports_.View.ShowCube(playerTakes ? CubeSpot::OnPlayersSide : CubeSpot::OnComputersSide,
                             true);
    }
    S.Flags.Busy = 0;
}

void Game::ReplayMoves(const std::string& line) {
    TPlay play;
    if (!ParseMovePairs(line, play)) {
        S.Flags.Busy = 0;
        return;
    }
    if (play == TPlay{}) { // all eight numbers 0
        ErrorClick({RefusedPart::Dice});
        S.Flags.Busy = 0;
        return;
    }
    if (S.Match.PlayerTurn) {
        S.PlayerPlay = play;
        StartQueue(S.Flags.PlayerMoveCursor);
    } else {
        S.ChosenPlay = play;
        StartQueue(S.Flags.ComputerMoveCursor);
    }
}

} // namespace dv
