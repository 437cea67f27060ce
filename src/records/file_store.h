#pragma once
// Whole-file reads and writes for the game's data files. A file rewritten as a whole is written
// to a temporary file in the same folder, flushed and renamed over the old one, so a crash in
// the middle of a save never leaves a damaged or empty file behind.
#include <cstddef>
#include <filesystem>
#include <string>

namespace dv {

// Writes bytes to path through a temporary file and a rename; false (old file intact) on failure.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

// Appends bytes to path (creating it), flushed and closed at once; false on failure.
bool AppendToFile(const std::filesystem::path& path, const std::string& bytes);

// Reads a regular file of at most maxBytes; false when missing, unreadable, not a regular file
// or larger than maxBytes.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                   std::size_t maxBytes = 1 << 20);

// Reads at most maxBytes from the start of a regular file (of any size); false when missing,
// unreadable or not a regular file.
bool ReadFilePrefix(const std::filesystem::path& path, std::string& bytes, std::size_t maxBytes);

// A stored file the game cannot use is kept beside it as "NAME.damaged" (replacing an older
// one) before the game writes a fresh file of that name, so that its contents are never lost.
// Only a regular file is moved; false when there was none or it could not be moved.
bool KeepDamagedFile(const std::filesystem::path& path);

}  // namespace dv
