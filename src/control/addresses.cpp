/*
 * Joins fixed paths to two base addresses, one for the dice service and one for the list server.
 * The environment is read again at each call, so nothing is kept between calls.
 */
#include "control/addresses.h"

#include <cstdlib>

namespace dv {

namespace {

// An unset or empty variable gives the fallback. Closing slashes are cut off because the callers'
// paths begin with one: "host//" becomes "host".
std::string BaseFromEnvironment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    std::string base = value && *value ? value : fallback;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

// "https://dorvanta.example", each character combined by exclusive or with 0x5A + 7 k.
constexpr unsigned char kScrambledListBase[] = {0x32, 0x15, 0x1C, 0x1F, 0x05, 0x47, 0xAB, 0xA4,
                                                0xF6, 0xF6, 0xD2, 0xD1, 0xCF, 0xDB, 0xC8, 0xA2,
                                                0xE4, 0xB4, 0xA0, 0xBE, 0x8B, 0x9D, 0x98, 0x9E};

// Exclusive or undoes itself, so the same running key gives the text back. The size must be
// passed, as the table has no closing zero.
std::string Unscramble(const unsigned char* bytes, std::size_t size) {
    std::string text(size, ' ');
    for (std::size_t k = 0; k < size; ++k)
        text[k] = char(bytes[k] ^ ((0x5A + 7 * k) & 0xFF));
    return text;
}

} // namespace

std::string DiceServiceBase() {
    return BaseFromEnvironment("DORVANTA_DICE_BASE", "https://www.random.org");
}

std::string RemoteDiceAddress() {
    return DiceServiceBase() + "/integers/?num=100&min=1&max=6&col=1&base=10&format=plain&rnd=new";
}

std::string ListServerBase() {
    return BaseFromEnvironment("DORVANTA_LIST_BASE",
                               Unscramble(kScrambledListBase, sizeof kScrambledListBase));
}

std::string WebPageAddress() {
    return ListServerBase() + "/dorvanta.htm";
}

std::string VersionFileAddress() {
    return ListServerBase() + "/version.txt";
}

std::string InstallerAddress() {
    return ListServerBase() + "/dorvanta-setup";
}

} // namespace dv
