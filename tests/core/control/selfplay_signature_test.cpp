// SPDX-License-Identifier: GPL-3.0-or-later
// The signature of a fixed self-play run: one number for every byte the game wrote into its data
// folder (the game stream, the text record, the log, the players, history, statistics and dice
// tally files). A change that alters any of them changes the signature; a change meant to alter
// nothing (a rename, a move between folders) must leave it as it is. When the game's behaviour
// changes on purpose, the new signature goes into this file with the reason in the commit message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/selfplay.h"
#include "ports/file_dialogs.h"
#include "records/file_store.h"

namespace dv::test {

namespace fs = std::filesystem;

namespace {

uint64_t Fnv1a(uint64_t hash, const std::string& bytes) {
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Every file under the folder, by its relative name in a fixed order, with its contents.
uint64_t FolderSignature(const fs::path& folder, std::string& listing) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    std::sort(files.begin(), files.end());
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const fs::path& name : files) {
        std::string text;
        ReadWholeFile(folder / name, text, 64 << 20);
        hash = Fnv1a(Fnv1a(hash, name.generic_string() + '\0'), text);
        listing += name.generic_string() + " " + std::to_string(text.size()) + "\n";
    }
    return hash;
}

} // namespace

TEST(SelfplaySignature, AFixedRunWritesTheSameBytes) {
    // In memory when the machine has it: every roll saves the players file.
    const fs::path base =
        ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path folder = base / ("dv_signature_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ASSERT_TRUE((DataPaths{folder, folder}.EnsureFolders()));
    const SelfplayResult r = PlaySelfplay({4, 3, 2024, folder, true});
    ASSERT_EQ(r.Violations, 0) << r.FirstViolation;
    std::string listing;
    const uint64_t signature = FolderSignature(folder, listing);
    fs::remove_all(folder);
    EXPECT_EQ(signature, 0x6390b3f25e9daac5ULL)
        << "signature 0x" << std::hex << signature << std::dec << " over " << r.Games << " games, "
        << r.Moves << " moves; files:\n"
        << listing;
}

} // namespace dv::test
