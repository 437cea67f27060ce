// SPDX-License-Identifier: GPL-3.0-or-later
// The records the end of a game writes after the players file: the history row of a finished
// match, the statistics and the log lines, from the journal that keeps them until they are
// written. At start-up a journal left by a crash is completed when the players file shows the
// end as saved, and dropped when it does not (the game is then resumed and ends again).
#include <system_error>

#include "control/game.h"
#include "records/file_store.h"
#include "records/game_end_journal.h"

namespace dv {

void Game::WriteWhatTheGameEndLeft(const TGameEndJournal& journal) {
    if (journal.AddsHistoryRow) {
        if (!history_.StartsWith(journal.HistoryRow))
            NoteSaved(history_.Add(journal.HistoryRow, gridRandom_), std::string(HistoryFileName));
        // The match's games, kept under its row for a replay from the history (and those of
        // the rows "Clear history" keeps for Undo).
        records_.KeepMatchForReplay(HistoryRowKey(journal.HistoryRow), history_.KeysWithUndo());
    }
    statistics_.Set(journal.Counters);
    StoreStatistics();
    if (!journal.LogLines.empty())
        NoteSaved(records_.WriteLogLinesOnce(journal.LogSize, journal.LogLines), LogFileName);
    std::error_code ec;
    std::filesystem::remove(ports_.Paths.File(GameEndJournalFileName), ec);
}

void Game::FinishInterruptedGameEnd() {
    const std::filesystem::path file = ports_.Paths.File(GameEndJournalFileName);
    std::string text;
    if (!ReadWholeFile(file, text, 1 << 16)) return;
    TGameEndJournal journal;
    if (ReadGameEndJournal(text, journal) &&
        GameEndWasSaved(journal, S.Profile.Name, S.Profile.ResumeData)) {
        WriteWhatTheGameEndLeft(journal);
        return;
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

} // namespace dv
