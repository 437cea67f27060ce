// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/shared_bear_off_tables.h"

#include <mutex>

namespace dv {

namespace {

struct Shared {
    std::once_flag Once;
    std::function<BearOffTables()> Source;
    BearOffTables Tables;
};

Shared& TheShared() {
    static Shared s;
    return s;
}

} // namespace

void SetBearOffTablesSource(std::function<BearOffTables()> source) {
    TheShared().Source = std::move(source);
}

const BearOffTables& SharedBearOffTables() {
    Shared& s = TheShared();
    std::call_once(s.Once, [&s] { s.Tables = s.Source ? s.Source() : BearOffTables::Compute(); });
    return s.Tables;
}

} // namespace dv
