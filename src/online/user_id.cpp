#include "online/user_id.h"

#include <algorithm>
#include <random>

#include "records/file_store.h"
#include "text/plain_text.h"

namespace dv {

namespace {

std::string MakeUserId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    for (int k = 0; k < 4; ++k) {
        auto bits = device();
        for (int n = 0; n < 8; ++n, bits >>= 4)
            id += kHex[bits & 15];
    }
    return id;
}

} // namespace

bool IsUserId(std::string_view text) {
    return text.size() >= 8 && text.size() <= 40 &&
           std::all_of(text.begin(), text.end(), IsAsciiAlnum);
}

std::string LoadOrMakeUserId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kUserIdFile;
    std::string text;
    if (ReadWholeFile(file, text, 1024)) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (IsUserId(text)) return text;
    }
    std::string id = MakeUserId();
    WriteFileAtomically(file, id + "\r\n");
    return id;
}

} // namespace dv
