// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "records/file_store.h"
#include "records/old_file_name.h"
#include "text/text_number.h"

namespace dv {

namespace fs = std::filesystem;

namespace {

const char* const Headings[HistoryColumnCount] = {
    "", "Player Name", "Score", "Match", "Date", "Time", "Duration", "Rating", "Experience"};

void SetHeadingsAndNumbers(TGrid& history) {
    for (int c = 0; c < HistoryColumnCount; ++c)
        history.Cell(c, 0) = Headings[c];
    for (int r = 1; r < HistoryRowCount; ++r)
        history.Cell(0, r) = std::to_string(r);
}

void EmptyMatchRows(TGrid& history) {
    for (int r = 1; r < HistoryRowCount; ++r)
        for (int c = 1; c < HistoryColumnCount; ++c)
            history.Cell(c, r).clear();
}

} // namespace

TGrid EmptyHistory() {
    TGrid history(HistoryColumnCount, HistoryRowCount);
    SetHeadingsAndNumbers(history);
    return history;
}

void LoadHistory(const fs::path& folder, TGrid& history) {
    MoveToCurrentName(folder, "history6.txt", HistoryFileName);
    // The rows are shown even when the check values fail; a file that cannot be read as a
    // grid at all is kept aside, since the next match's end writes a fresh one.
    TGrid read;
    LSG(read, folder / HistoryFileName);
    if (read.ColCount > 0) {
        history = std::move(read);
    } else {
        history = EmptyHistory();
        KeepDamagedFile(folder / HistoryFileName);
    }
    history.Resize(HistoryColumnCount, HistoryRowCount);
}

THistoryRow HistoryRowOf(const THistoryEntry& match) {
    return {"",
            match.Name,
            std::to_string(match.PlayerScore) + " - " + std::to_string(match.ComputerScore),
            std::to_string(match.MatchLength),
            FormatDate(match.End),
            FormatTime(match.End),
            FormatElapsed(match.DurationMs),
            FormatFixed(match.Rating, 2),
            std::to_string(match.Experience)};
}

bool hsave(TGrid& history, const THistoryEntry& match, const fs::path& folder,
           const GridRandom& random) {
    return hsave(history, HistoryRowOf(match), folder, random);
}

bool hsave(TGrid& history, const THistoryRow& row, const fs::path& folder,
           const GridRandom& random) {
    for (int r = HistoryRowCount - 1; r > 1; --r)
        for (int c = 1; c < HistoryColumnCount; ++c)
            history.Cell(c, r) = history.Cell(c, r - 1);
    for (int c = 1; c < HistoryColumnCount; ++c)
        history.Cell(c, 1) = row[c];
    return SSG2(history, folder / HistoryFileName, random);
}

std::string HistoryRowKey(const THistoryRow& row) {
    if (row[1].empty()) return "";
    uint64_t hash = 0xCBF29CE484222325ull; // FNV-1a over the cells, each ended by a 0
    for (int c = 1; c < HistoryColumnCount; ++c) {
        for (const char ch : row[c])
            hash = (hash ^ static_cast<unsigned char>(ch)) * 0x100000001B3ull;
        hash *= 0x100000001B3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string HistoryRowKey(const TGrid& history, int row) {
    THistoryRow cells;
    if (row < 1 || row >= history.RowCount || history.ColCount < HistoryColumnCount) return "";
    for (int c = 1; c < HistoryColumnCount; ++c)
        cells[c] = history.Cell(c, row);
    return HistoryRowKey(cells);
}

std::vector<std::string> HistoryRowKeys(const TGrid& history) {
    std::vector<std::string> keys;
    for (int r = 1; r < history.RowCount; ++r)
        if (std::string key = HistoryRowKey(history, r); !key.empty()) keys.push_back(key);
    return keys;
}

std::vector<std::string> MatchHistory::KeysWithUndo() const {
    std::vector<std::string> keys = HistoryRowKeys(grid_);
    TGrid undo{HistoryColumnCount, HistoryRowCount};
    if (LSG(undo, folder_ / HistoryUndoFileName))
        for (std::string& key : HistoryRowKeys(undo))
            keys.push_back(std::move(key));
    return keys;
}

bool HistoryStartsWith(const TGrid& history, const THistoryRow& row) {
    if (history.RowCount < 2 || history.ColCount < HistoryColumnCount) return false;
    for (int c = 1; c < HistoryColumnCount; ++c)
        if (history.Cell(c, 1) != row[c]) return false;
    return true;
}

bool ClearHistory(TGrid& history, const fs::path& folder, const GridRandom& random) {
    if (!SSG2(history, folder / HistoryUndoFileName, random)) return false;
    EmptyMatchRows(history);
    return SSG2(history, folder / HistoryFileName, random);
}

bool UndoClearHistory(TGrid& history, const fs::path& folder, const GridRandom& random) {
    LSG(history, folder / HistoryUndoFileName);
    history.Resize(HistoryColumnCount, HistoryRowCount);
    return SSG2(history, folder / HistoryFileName, random);
}

bool HistoryRowWon(std::string_view score) {
    const size_t dash = score.find(" - ");
    if (dash == std::string_view::npos) return false;
    int64_t player = 0, computer = 0;
    return ParseWholeNumber(score.substr(0, dash), player) &&
           ParseWholeNumber(score.substr(dash + 3), computer) && computer < player;
}

} // namespace dv
