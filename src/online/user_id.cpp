// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/user_id.h"

#include <algorithm>
#include <random>

#include "records/file_store.h"
#include "text/plain_text.h"

namespace dv {

namespace {

// digits random hexadecimal digits, from the system's random device.
std::string RandomHex(int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string text;
    while (int(text.size()) < digits) {
        auto bits = device();
        for (int n = 0; n < 8 && int(text.size()) < digits; ++n, bits >>= 4)
            text += kHex[bits & 15];
    }
    return text;
}

bool IsSecret(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), IsAsciiAlnum);
}

// The value kept in the file, or a new one of digits random digits stored there (readable by
// its owner alone, from its creation, when it is private).
std::string LoadOrMake(const std::filesystem::path& file, int digits,
                       bool (*valid)(std::string_view), bool isPrivate) {
    std::string text;
    if (ReadWholeFile(file, text, 1024)) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (valid(text)) return text;
    }
    std::string made = RandomHex(digits);
    WriteFileAtomically(file, made + "\r\n",
                        isPrivate ? FileReaders::OwnerOnly : FileReaders::Everyone);
    return made;
}

} // namespace

bool IsUserId(std::string_view text) {
    return text.size() >= 8 && text.size() <= 40 &&
           std::all_of(text.begin(), text.end(), IsAsciiAlnum);
}

std::string LoadOrMakeUserId(const std::filesystem::path& dataFolder) {
    return LoadOrMake(dataFolder / kUserIdFile, 32, &IsUserId, false);
}

std::string LoadOrMakeInstallationSecret(const std::filesystem::path& dataFolder) {
    return LoadOrMake(dataFolder / kSecretFile, 32, &IsSecret, true);
}

} // namespace dv
