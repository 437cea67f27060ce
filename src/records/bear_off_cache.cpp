// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/bear_off_cache.h"

#include <string>

#include "ai/bear_off_file.h"
#include "records/file_store.h"

namespace dv {

BearOffTables CachedBearOffTables(const std::filesystem::path& file) {
    BearOffTables tables;
    std::string bytes;
    if (ReadWholeFile(file, bytes, BearOffFileBytes()) && ParseBearOffTables(bytes, tables))
        return tables;
    tables = BearOffTables::Compute();
    WriteFileAtomically(file, SerialiseBearOffTables(tables));
    return tables;
}

} // namespace dv
