// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every user option of the program, with the value used when there is no settings file, as
// model/option_list.h declares them. All options are 0..n codes; MatchLength lives in
// TMatchState but is stored with the options.
#include <cstdint>

#include "model/option_list.h"

namespace dv {

struct TSettings {
#define DV_FIELD(name, value, ...) uint8_t name = value;
#define DV_NO_FIELD(name, ...)
    DV_USER_OPTIONS(DV_FIELD, DV_NO_FIELD)
#undef DV_FIELD
#undef DV_NO_FIELD

    // The values to restore after a game played from a loaded position.
    uint8_t SavedDoublingCube = 1;
    uint8_t SavedCrawfordRule = 1;
};

// The chosen board is one of the flat ones (the odd designs), not a 3D one.
inline bool FlatBoard(const TSettings& s) {
    return s.Board % 2 == 1;
}

} // namespace dv
