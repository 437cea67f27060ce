// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one set of bear-off tables the neural levels read, made at its first use: by the source
// the program installs (the game keeps them in a cache file in its data folder), else computed
// here. Safe to call from any thread.
#include <functional>

#include "ai/bear_off_tables.h"

namespace dv {

const BearOffTables& SharedBearOffTables();

// Where the tables come from; call before the first SharedBearOffTables.
void SetBearOffTablesSource(std::function<BearOffTables()> source);

} // namespace dv
