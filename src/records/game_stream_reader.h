// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a recorded game stream (".gam") for its replay: the stream line by line, and what one
// line says ("Player turn", "Dice 3:1", "Moves 17-3, 19-1", "Player doubles, accepted",
// "Player wins 2").
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/play.h"

namespace dv {

// The lines of a stream one after the other. Lines end in CR LF, LF or CR alone; an empty line
// ends the stream.
class GameStreamReader {
  public:
    // The stream's text; the next line read is its first.
    void Load(const std::string& fileText);
    // The next line becomes the current one; false at the end of the stream, at an empty line
    // and for a stream of a single character.
    bool NextLine();
    const std::string& CurrentLine() const { return currentLine_; }
    // The whole stream as loaded, every line ended by LF.
    const std::string& Text() const { return text_; }
    // Where the next line starts; Seek goes back (or on) to a place Position gave.
    std::size_t Position() const { return position_; }
    void Seek(std::size_t position) { position_ = position; }

  private:
    std::string text_;         // every line followed by one LF
    std::size_t position_ = 0; // index of the next character to read
    std::string currentLine_;
};

enum class StreamLineKind : uint8_t { Turn, Dice, Moves, Double, Result, Other };

// What one line of a stream says.
struct TStreamLine {
    StreamLineKind Kind = StreamLineKind::Other;
    bool PlayerTurn = false;  // Turn: the Player's turn
    uint8_t Dice1 = 0;        // Dice: the die left of the colon, 0 when unreadable
    uint8_t Dice2 = 0;        // Dice: the die right of it
    TPlay Play;               // Moves: the (point, die) pairs
    bool PlayReadable = true; // Moves: false for a number no play can hold
    bool PlayerTakes = false; // Double: the Computer doubled, so the Player takes the cube
    bool Accepted = false;    // Double: the double was taken

    // A Moves line that moves a checker (readable, not all pairs 0).
    bool MovesAChecker() const {
        return Kind == StreamLineKind::Moves && PlayReadable && !(Play == TPlay{});
    }
};

TStreamLine ReadStreamLine(const std::string& line);

} // namespace dv
