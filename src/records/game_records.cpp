// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/game_records.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "records/file_store.h"

namespace dv {

namespace fs = std::filesystem;

namespace {

constexpr const char* Eol = "\r\n";
constexpr std::size_t ColumnWidth = 28;

// Copies from over to, replacing it; any failure is ignored.
void CopyQuietly(const fs::path& from, const fs::path& to) {
    std::string bytes;
    if (ReadWholeFile(from, bytes, 16 << 20)) WriteFileAtomically(to, bytes);
}

void AddMoves(std::string& column, const TPlay& play, int bar, bool player) {
    for (const TMove& m : play.Pair) {
        if (m.Die == 0) continue;
        const int entryPoint = player ? m.Die : 25 - m.Die;
        int from, to;
        if (bar > 0 && m.Point == entryPoint) {
            --bar;
            from = 25;
            to = 25 - m.Die;
        } else {
            from = player ? 25 - m.Point : m.Point;
            to = from - m.Die < 1 ? 0 : from - m.Die;
        }
        column += " " + std::to_string(from) + "/" + std::to_string(to);
    }
}

// The size of a regular file, -1 when there is none.
int64_t SizeOf(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return -1;
    const std::uintmax_t size = fs::file_size(file, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

// One of the two growing records with its result word and its copies.
struct GrowingRecord {
    fs::path File;
    int64_t Size;
    const char* ResultWord;
    fs::path Last;
    fs::path LastButOne;
};

// What lies past the size goes; when it holds the end of the game and "last" is already its
// copy, the previous game's copy comes back.
bool CutRecordBack(const GrowingRecord& r) {
    std::string whole;
    if (!ReadWholeFile(r.File, whole, 16 << 20)) return false;
    const std::size_t keep = r.Size < 0 ? 0 : static_cast<std::size_t>(r.Size);
    std::string last;
    if (whole.find(r.ResultWord, keep) != std::string::npos && ReadWholeFile(r.Last, last) &&
        last == whole) {
        std::string before;
        std::error_code ec;
        if (ReadWholeFile(r.LastButOne, before, 16 << 20))
            WriteFileAtomically(r.Last, before);
        else
            fs::remove(r.Last, ec);
    }
    if (r.Size >= 0) return CutFileTo(r.File, keep);
    std::error_code ec;
    return fs::remove(r.File, ec);
}

} // namespace

void GameRecords::SizesNow(int64_t& streamSize, int64_t& recordSize) const {
    streamSize = SizeOf(paths_.Games() / StreamFileName);
    recordSize = SizeOf(paths_.Games() / RecordFileName);
}

bool GameRecords::CutBack(int64_t streamSize, int64_t recordSize) const {
    const fs::path games = paths_.Games();
    const GrowingRecord records[] = {
        {games / StreamFileName, streamSize, "wins", games / "last.gam", games / "last2.gam"},
        {games / RecordFileName, recordSize, "Wins", games / "last.txt", games / "last2.txt"}};
    for (const GrowingRecord& r : records)
        if (SizeOf(r.File) < r.Size) return false;
    // A game whose end is cut away leaves the match's stream, which ends with it.
    std::string stream, match;
    if (SizeOf(games / StreamFileName) > streamSize &&
        ReadWholeFile(games / StreamFileName, stream, 16 << 20) &&
        ReadWholeFile(games / MatchStreamFileName, match, 64 << 20) &&
        match.size() >= stream.size() &&
        match.compare(match.size() - stream.size(), stream.size(), stream) == 0)
        CutFileTo(games / MatchStreamFileName, match.size() - stream.size());
    for (const GrowingRecord& r : records)
        if (SizeOf(r.File) != r.Size && !CutRecordBack(r)) return false;
    return true;
}

std::string GameRecords::PadRight(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

bool GameRecords::WriteStreamLine(const std::string& text) const {
    const fs::path games = paths_.Games();
    const bool written = AppendLinesToFile(games / StreamFileName, text + Eol);
    if (text.find("wins") != std::string::npos) {
        CopyQuietly(games / "last.gam", games / "last2.gam");
        CopyQuietly(games / StreamFileName, games / "last.gam");
        std::string game;
        if (ReadWholeFile(games / StreamFileName, game, 16 << 20))
            AppendLinesToFile(games / MatchStreamFileName, game);
    }
    return written;
}

fs::path GameRecords::MatchReplayPath(const std::string& key) const {
    return paths_.Games() / MatchReplaysFolderName / (key + ".gam");
}

fs::path GameRecords::MatchRecordPath(const std::string& key) const {
    return paths_.Games() / MatchReplaysFolderName / (key + ".txt");
}

bool GameRecords::KeepMatchForReplay(const std::string& key,
                                     const std::vector<std::string>& kept) const {
    const fs::path folder = paths_.Games() / MatchReplaysFolderName;
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string match;
    const bool copied = !key.empty() &&
                        ReadWholeFile(paths_.Games() / MatchStreamFileName, match, 64 << 20) &&
                        WriteFileAtomically(MatchReplayPath(key), match);
    if (copied) CopyQuietly(paths_.Games() / RecordFileName, MatchRecordPath(key));
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const fs::path& file = e.path();
        if ((file.extension() == ".gam" || file.extension() == ".txt") &&
            std::find(kept.begin(), kept.end(), file.stem().string()) == kept.end())
            fs::remove(file, ec);
    }
    return copied;
}

void GameRecords::StartGame(TRecordState& state, bool firstGameOfMatch) const {
    std::error_code ec;
    fs::remove(paths_.Games() / StreamFileName, ec);
    if (firstGameOfMatch) {
        fs::remove(paths_.Games() / RecordFileName, ec);
        fs::remove(paths_.Games() / MatchStreamFileName, ec);
    }
    state.RecordLineNumber = 1;
    state.ComputerColumn.clear();
    state.PlayerColumn.clear();
}

void GameRecords::AddDiceEntry(TRecordState& state, uint8_t playerTurn, int dice1, int dice2) {
    const int high = dice1 > dice2 ? dice1 : dice2;
    const int low = dice1 > dice2 ? dice2 : dice1;
    const std::string entry = " " + std::to_string(high) + std::to_string(low) + ":";
    (playerTurn ? state.PlayerColumn : state.ComputerColumn) += entry;
}

void GameRecords::AddPlayerMoves(TRecordState& state, const TPlay& play, int barAtStart) {
    AddMoves(state.PlayerColumn, play, barAtStart, true);
}

void GameRecords::AddComputerMoves(TRecordState& state, const TPlay& play, int barAtStart) {
    AddMoves(state.ComputerColumn, play, barAtStart, false);
}

bool GameRecords::FlushRecordLine(TRecordState& state, const RecordHeader& header) const {
    if (state.RecordLineNumber == 0) return true;
    const bool written = WriteRecordLine(state, header,
                                         PadRight(state.ComputerColumn, ColumnWidth) +
                                             PadRight(state.PlayerColumn, ColumnWidth));
    ++state.RecordLineNumber;
    state.ComputerColumn.clear();
    state.PlayerColumn.clear();
    return written;
}

std::string GameRecords::RecordLineText(const TRecordState& state, const RecordHeader& header,
                                        const std::string& line, bool recordExists) {
    std::string text;
    const std::string scores = " Computer : " + std::to_string(header.ComputerScore) +
                               std::string(20, ' ') + header.PlayerName + " : " +
                               std::to_string(header.PlayerScore) + Eol;
    const std::string game = " Game " + std::to_string(header.GameNumber) + Eol;
    if (!recordExists)
        text += std::to_string(header.MatchLength) + " point match" + Eol + Eol + game + scores;
    else if (state.RecordLineNumber == 1)
        text += std::string(Eol) + Eol + game + scores;

    const bool wins = line.find("Wins") != std::string::npos;
    const bool numbered =
        !wins || line.find(':') != std::string::npos || line.find("Drops") != std::string::npos;
    if (numbered) {
        const std::string number = std::to_string(state.RecordLineNumber);
        text += std::string(number.size() >= 3 ? 0 : 3 - number.size(), ' ') + number + ")";
    } else {
        text += "    ";
    }
    return text + line + Eol;
}

bool GameRecords::WriteRecordLine(const TRecordState& state, const RecordHeader& header,
                                  const std::string& line) const {
    const fs::path games = paths_.Games();
    const fs::path record = games / RecordFileName;
    std::error_code ec;
    const bool written =
        AppendLinesToFile(record, RecordLineText(state, header, line, fs::exists(record, ec)));
    if (line.find("Wins") != std::string::npos) {
        CopyQuietly(games / "last.txt", games / "last2.txt");
        CopyQuietly(record, games / "last.txt");
    }
    return written;
}

bool GameRecords::SheetAsItStands(const TRecordState& state, const RecordHeader& header,
                                  std::string& text) const {
    const fs::path record = paths_.Games() / RecordFileName;
    std::error_code ec;
    const bool recordExists = fs::exists(record, ec);
    text.clear();
    if (recordExists && !ReadWholeFile(record, text, 16 << 20)) return false;
    const bool lineOpen = !state.ComputerColumn.empty() || !state.PlayerColumn.empty();
    if (state.RecordLineNumber != 0 && lineOpen)
        text += RecordLineText(state, header,
                               PadRight(state.ComputerColumn, ColumnWidth) +
                                   PadRight(state.PlayerColumn, ColumnWidth),
                               recordExists);
    return !text.empty();
}

bool GameRecords::WriteLogLine(bool logFile, const std::string& text) const {
    return !logFile || AppendLinesToFile(paths_.File(LogFileName), text + Eol);
}

int64_t GameRecords::LogSize() const {
    return SizeOf(paths_.File(LogFileName));
}

bool GameRecords::WriteLogLinesOnce(int64_t sizeBefore,
                                    const std::vector<std::string>& lines) const {
    const fs::path log = paths_.File(LogFileName);
    std::string text;
    for (const std::string& line : lines)
        text += line + Eol;
    const int64_t from = sizeBefore < 0 ? 0 : sizeBefore;
    const int64_t now = SizeOf(log);
    if (now >= from) {
        std::string there;
        if (ReadFileFrom(log, static_cast<std::uintmax_t>(from), there, text.size() + 3) &&
            (there == text || there == Eol + text))
            return true;
        if (now > from && !CutFileTo(log, static_cast<std::uintmax_t>(from))) return false;
    }
    return AppendLinesToFile(log, text);
}

} // namespace dv
