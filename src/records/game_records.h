// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records of a match as it is played: the game stream (the replayable ".gam" lines), the
// two-column text record "Games/dvn.txt" (Computer left, Player right, one numbered line per
// pair of turns) and the log "dvnlog.txt". Every writer opens, appends, flushes and closes; a
// last line left cut (by hand, by a crash of an older version) is ended before the next one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/play.h"
#include "ports/file_dialogs.h"

namespace dv {

inline constexpr const char* StreamFileName = "dvn.gam"; // in the Games folder
inline constexpr const char* RecordFileName = "dvn.txt"; // in the Games folder
inline constexpr const char* LogFileName = "dvnlog.txt"; // in the data folder
// The streams of the match's games so far, one after the other, in the Games folder; and the
// folder in it where the matches of the history keep theirs for a replay ("<row key>.gam").
inline constexpr const char* MatchStreamFileName = "match.gam";
inline constexpr const char* MatchReplaysFolderName = "Replays";

// What the text record keeps between writes.
struct TRecordState {
    uint16_t RecordLineNumber = 0; // next line of the current game; 0: no text record kept
    std::string ComputerColumn;
    std::string PlayerColumn;
    bool operator==(const TRecordState&) const = default;
};

// What the headers of the text record show.
struct RecordHeader {
    uint32_t MatchLength = 0;
    uint8_t GameNumber = 0;
    uint32_t PlayerScore = 0; // scores before the game
    uint32_t ComputerScore = 0;
    std::string PlayerName;
};

class GameRecords {
  public:
    explicit GameRecords(DataPaths paths) : paths_(std::move(paths)) {}

    // Appends a line to the stream; a result line ("... wins N") then rotates the last-game
    // copies (last.gam to last2.gam, the stream to last.gam) and adds the game's stream to the
    // match's. False when the stream cannot be written (the copies are never told).
    bool WriteStreamLine(const std::string& text) const;
    // Start of a game: the stream goes, and at game 1 of a match the text record and the
    // match's stream too.
    void StartGame(TRecordState& state, bool firstGameOfMatch) const;

    // The match just put into the history as the row of `key` keeps its games' streams for a
    // replay and its text record for a review; those of rows no longer in the history (not in
    // `kept`) go. False when the streams cannot be kept.
    bool KeepMatchForReplay(const std::string& key, const std::vector<std::string>& kept) const;
    // Where the history's row of `key` keeps its match for a replay ("<key>.gam") and its text
    // record ("<key>.txt").
    std::filesystem::path MatchReplayPath(const std::string& key) const;
    std::filesystem::path MatchRecordPath(const std::string& key) const;

    // " 63:" in the column of the side to move.
    static void AddDiceEntry(TRecordState& state, uint8_t playerTurn, int dice1, int dice2);
    // The moves of a turn in the side's own numbering; barAtStart: the side's checkers on the
    // bar when the turn began (its entries show as 25/x).
    static void AddPlayerMoves(TRecordState& state, const TPlay& play, int barAtStart);
    static void AddComputerMoves(TRecordState& state, const TPlay& play, int barAtStart);
    // Writes the collected columns as the next line (nothing while no record is kept); false
    // when the record cannot be written.
    bool FlushRecordLine(TRecordState& state, const RecordHeader& header) const;
    // The headers when due, then the line, numbered unless it announces a win; a win line then
    // rotates last.txt to last2.txt and the record to last.txt.
    bool WriteRecordLine(const TRecordState& state, const RecordHeader& header,
                         const std::string& line) const;
    // The text record with the line still being collected added as it would be written: false
    // when there is neither (no sheet yet) or the record cannot be read.
    bool SheetAsItStands(const TRecordState& state, const RecordHeader& header,
                         std::string& text) const;
    // Appends to the log when it is switched on; false when it cannot be written.
    bool WriteLogLine(bool logFile, const std::string& text) const;
    // The log's size now (-1: there is none).
    int64_t LogSize() const;
    // Appends the lines to the log as it stood at sizeBefore, once: when the log already holds
    // them there, nothing is written; a part of them (an append cut short) goes first. False
    // when the log cannot be written.
    bool WriteLogLinesOnce(int64_t sizeBefore, const std::vector<std::string>& lines) const;

    // The sizes of the stream and the text record now (-1 for a missing file).
    void SizesNow(int64_t& streamSize, int64_t& recordSize) const;
    // Cuts the stream and the text record back to the given sizes (-1: the file goes). When the
    // part cut away ended a game whose copies were already made, the copy of the game before
    // it comes back to "last.gam" ("last.txt"), so that the next game end rotates as if the
    // cut game had never ended, and the cut game leaves the match's stream. False, and nothing
    // changed, when a file is shorter than its size.
    bool CutBack(int64_t streamSize, int64_t recordSize) const;

    // "Moves 24-6, 18-5".
    static std::string MovesLine(const TPlay& play) { return "Moves " + FormatPlayPairs(play); }
    // A text padded with spaces on the right to width (never cut).
    static std::string PadRight(std::string text, std::size_t width);

    std::string StreamPath() const { return (paths_.Games() / StreamFileName).string(); }
    std::string RecordPath() const { return (paths_.Games() / RecordFileName).string(); }

  private:
    // The line as the record shows it: the headers when due, the number unless it announces a
    // win.
    static std::string RecordLineText(const TRecordState& state, const RecordHeader& header,
                                      const std::string& line, bool recordExists);

    DataPaths paths_;
};

} // namespace dv
