// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/update_check.h"

#include "text/text_number.h"

namespace dv {

namespace {

// The number formed by the answer's first three characters ("8.6", "10."); false when they
// are no number.
bool NewestVersion(std::string_view answer, double& version) {
    return ParseDecimal(answer.substr(0, 3), version);
}

} // namespace

TUpdateNotice ReadUpdateAnswer(std::string_view answer, bool updateAsked) {
    double newest = 0, ours = 0;
    ParseDecimal(kProgramVersion, ours);
    const bool valid =
        answer.find("version") != std::string_view::npos && NewestVersion(answer, newest);
    if (valid && newest > ours)
        return {UpdateMode::NewVersion, "A new game version is available!",
                "Do you want to download it now?"};
    if (!updateAsked) return {};
    if (valid)
        return {UpdateMode::NoNewVersion, "There is no new version available.",
                "Do you want to visit the website?"};
    return {UpdateMode::ConnectionError, "Error connecting to server", "Do you want to try again?"};
}

TUpdateNotice NoUpdateServerNotice(bool updateAsked) {
    if (!updateAsked) return {};
    return {UpdateMode::NoServer, "This copy of Dorvanta has no update server.",
            "Updates come with your system's packages."};
}

TUpdateNotice CheckForUpdate(HttpGet& http, const std::string& versionAddress, bool updateAsked) {
    return ReadUpdateAnswer(http.Get(versionAddress), updateAsked);
}

} // namespace dv
