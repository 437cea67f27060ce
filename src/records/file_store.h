// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and writes for the game's data files. A file rewritten as a whole is written
// to a temporary file in the same folder, flushed and renamed over the old one, so a crash in
// the middle of a save never leaves a damaged or empty file behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace dv {

// How the temporary files of a save end: "NAME.XXXXXX.tmp".
inline constexpr const char* TemporarySuffix = ".tmp";

// Who may read a file the game writes: everyone (the data files), or its owner alone (a
// secret: the file is created readable by its owner alone, never readable by others even for
// a moment).
enum class FileReaders { Everyone, OwnerOnly };

// Writes bytes to path through a fresh temporary file of its own in the same folder (created
// anew, never through a link), synced, renamed over path, the folder synced; false (old file
// intact, no temporary file left) on failure.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes,
                         FileReaders readers = FileReaders::Everyone);

// Appends bytes to path (creating it) and closes it at once. Only a regular file is written,
// never through a link, and the open never waits (a FIFO is refused). False on failure, and
// then the file is cut back to its size before the append (a full disk leaves no half line).
bool AppendToFile(const std::filesystem::path& path, const std::string& bytes);

// Appends whole lines as AppendToFile does; a file whose last line was cut (it does not end
// in a line end) first gets a line end, so the new lines stand on lines of their own.
bool AppendLinesToFile(const std::filesystem::path& path, const std::string& lines);

// Reads at most maxBytes from offset on of a regular file; false when missing, unreadable or not
// a regular file. Past the end the bytes are empty.
bool ReadFileFrom(const std::filesystem::path& path, std::uintmax_t offset, std::string& bytes,
                  std::size_t maxBytes);

// Cuts a regular file (not through a link) back to size bytes; false when it is shorter or
// cannot be cut.
bool CutFileTo(const std::filesystem::path& path, std::uintmax_t size);

// Removes the temporary files an interrupted save left in folder (links among them are
// removed themselves, never followed).
void RemoveTemporaryFiles(const std::filesystem::path& folder);

// Reads a regular file of at most maxBytes; false when missing, unreadable, not a regular file
// (a link, a FIFO, a folder) or larger than maxBytes. The open never waits.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                   std::size_t maxBytes = 1 << 20);

// Reads at most maxBytes from the start of a regular file (of any size); false when missing,
// unreadable or not a regular file.
bool ReadFilePrefix(const std::filesystem::path& path, std::string& bytes, std::size_t maxBytes);

// Why the last failed write, append or cut of this thread failed, as the Player is told it.
enum class FileFailure {
    Unknown,
    Folder,       // a folder stands in the file's place
    NotAFile,     // a link, a pipe or a device stands there
    NoPermission, // the file or its folder may not be written
    ReadOnly,     // the file system is read-only
    DiskFull,     // no space left (or the disk quota used up)
    SizeLimit,    // the file may not grow any further (a file-size limit)
};
FileFailure LastFileFailure();
// The cause in one sentence: "A folder of that name stands in its place."
std::string FileFailureText(FileFailure failure);

// When a whole-file save reaches the disk. EveryWrite, the game's way: each save is synced (the
// file and its folder) before WriteFileAtomically returns, so the players file of every roll
// survives a power loss. OnRequest, for the self-play drivers: saves are left to the system
// until SyncWrittenFiles, which they call once per game; a power loss may then take the saves
// since the last sync, a killed program never does. Appends are not synced in either mode.
enum class FileSync { EveryWrite, OnRequest };
void SetFileSync(FileSync mode);

// Syncs every file saved whole since the last sync, and its folder; false when one could not be
// synced. Nothing to do under EveryWrite.
bool SyncWrittenFiles();

// Called before every change the store makes to a file (a save, an append, a cut), in the
// order the program makes them: self-play stops itself at a counted change, tests cut a run
// short there. None by default.
void SetBeforeFileChange(std::function<void()> hook);

// A write beyond the file-size limit (RLIMIT_FSIZE) raises SIGXFSZ, which ends a program by
// default; the programs ignore it, and the write fails as on a full disk.
void IgnoreFileSizeSignal();

// A stored file the game cannot use is kept beside it as "NAME.damaged" (replacing an older
// one) before the game writes a fresh file of that name, so that its contents are never lost.
// Only a regular file is moved; false when there was none or it could not be moved.
bool KeepDamagedFile(const std::filesystem::path& path);

} // namespace dv
