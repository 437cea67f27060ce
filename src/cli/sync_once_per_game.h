// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The self-play drivers' durability: while a SyncOncePerGame lives, whole-file saves reach the
// disk once per game (SyncGame) instead of at every save; the game's own per-save durability
// comes back at its end.
#include "records/file_store.h"

namespace dv {

class SyncOncePerGame {
  public:
    SyncOncePerGame() { SetFileSync(FileSync::OnRequest); }
    ~SyncOncePerGame() {
        SyncWrittenFiles();
        SetFileSync(FileSync::EveryWrite);
    }
    SyncOncePerGame(const SyncOncePerGame&) = delete;
    SyncOncePerGame& operator=(const SyncOncePerGame&) = delete;
    // False when a file of the game could not be synced.
    bool SyncGame() { return SyncWrittenFiles(); }
};

} // namespace dv
