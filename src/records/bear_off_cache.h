// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bear-off tables kept in a cache file of the data folder, so that only the first start
// spends the time to compute them.
#include <filesystem>

#include "ai/bear_off_tables.h"

namespace dv {

inline constexpr const char* BearOffCacheName = "bearoff.dvbo";

// The tables of the cache file when it holds sound ones; otherwise (missing, damaged, another
// size or version) computed and the file written anew, atomically. A file that cannot be
// written only means the next start computes them again.
BearOffTables CachedBearOffTables(const std::filesystem::path& file);

} // namespace dv
