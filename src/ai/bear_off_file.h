// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bear-off tables as the bytes of their cache file: "DVBO", a format version, the table
// sizes, the rows as little-endian 32-bit floats, and the SHA-256 of everything before it. A
// file of another size, version or checksum, or with a row that is not a set of chances adding
// up to one, is refused: the tables are then computed again.
#include <string>
#include <string_view>

#include "ai/bear_off_tables.h"

namespace dv {

std::string SerialiseBearOffTables(const BearOffTables& tables);

// False (tables untouched) for bytes that are not a sound file of this format.
bool ParseBearOffTables(std::string_view bytes, BearOffTables& tables);

// The size of every sound file.
std::size_t BearOffFileBytes();

} // namespace dv
