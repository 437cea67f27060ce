// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The update check (TForm1.gets without the window): asks the maker's server for the newest
// version number and decides what the update window says.
#include <string>
#include <string_view>

#include "ports/http_get.h"
#include "program_version.h"

namespace dv {

// What the Yes button of the update window does.
enum class UpdateMode {
    NoNotice = 0,
    NewVersion = 1,
    NoNewVersion = 2,
    ConnectionError = 3,
    NoServer = 4, // the build has no address of the maker's server: the window only informs
};

struct TUpdateNotice {
    UpdateMode Mode = UpdateMode::NoNotice; // NoNotice: the window stays hidden
    std::string Line1, Line2;
};

// A valid answer contains "version" and starts with the newest version number ("8.6 ...").
// A newer version is always offered; the other outcomes are told only when the Player asked.
TUpdateNotice ReadUpdateAnswer(std::string_view answer, bool updateAsked);

// A build whose address is a placeholder has no server to ask: nothing is sent, and only the
// Player who asked is told so.
TUpdateNotice NoUpdateServerNotice(bool updateAsked);

// GET the version file, then ReadUpdateAnswer.
TUpdateNotice CheckForUpdate(HttpGet& http, const std::string& versionAddress, bool updateAsked);

// The automatic check at start-up runs one start in thirty: when a random whole number below
// 30 comes out as 1.
inline bool AutomaticUpdateCheckDue(int randomBelow30) {
    return randomBelow30 == 1;
}

} // namespace dv
